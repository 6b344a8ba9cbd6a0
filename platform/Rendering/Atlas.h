#pragma once

#include "Rendering/Sprite.h"

/// The app's sheets of letters and icons, which let them be drawn together. A picture stays until the app ends.
///
///     _region = App::Get<Atlas>().Add(*picture);
class Atlas {
public:
    static constexpr int PageSize = 2048;

    TextureRegion Add(const Texture& picture);

private:
    /// A row of pictures of about one height.
    struct Shelf {
        Vector2Int next;
        int height = 0;
    };

    Shelf& FindShelf(Vector2Int cell);

    std::vector<std::unique_ptr<Texture>> _pages;
    std::vector<Shelf> _shelves; // of the last page
};
