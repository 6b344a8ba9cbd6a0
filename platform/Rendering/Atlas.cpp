#include "Rendering/Atlas.h"

namespace {

/// Pictures start on this grid and keep this far apart, so that reduced copies of a page do not mix them.
constexpr int Spacing = 8;

}

TextureRegion Atlas::Add(const Texture& picture) {
    const Vector2Int cell = (picture.size() + 2 * Spacing - 1) / Spacing * Spacing;
    Shelf& shelf = FindShelf(cell);
    const Vector2Int corner = shelf.next;
    shelf.next.x += cell.x;
    _pages.back()->Paste(picture, corner);
    return {_pages.back().get(), {Vector2(corner) / float(PageSize), Vector2(picture.size()) / float(PageSize)}};
}

Atlas::Shelf& Atlas::FindShelf(Vector2Int cell) {
    for (Shelf& shelf : _shelves) {
        if (cell.y <= shelf.height && cell.y * 3 >= shelf.height * 2 && shelf.next.x + cell.x <= PageSize) {
            return shelf;
        }
    }
    int top = _shelves.empty() ? Spacing : _shelves.back().next.y + _shelves.back().height;
    if (_pages.empty() || top + cell.y > PageSize) {
        _pages.push_back(std::make_unique<Texture>(PageSize, PageSize));
        _shelves.clear();
        top = Spacing;
    }
    return _shelves.emplace_back(Shelf{{Spacing, top}, cell.y});
}
