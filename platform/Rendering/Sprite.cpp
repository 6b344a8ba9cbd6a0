/*
 * Makes a sprite's picture and its texture region when they are first asked for, and keeps both.
 */
#include "Rendering/Sprite.h"

#include "Core/App.h"
#include "Rendering/Atlas.h"

CONTENT_TYPE(Sprite);

// The region covers the whole texture from the start, so such a sprite never enters the atlas. It
// reads `_picture`, which must stay declared before it.
Sprite::Sprite(std::shared_ptr<Texture> texture) : _picture(std::move(texture)), _region{_picture.get()} {
    _art.size = _picture->size();
}

void Sprite::Describe(Fields& fields) {
    _art.Describe(fields);
    fields("pivot", pivot);
    fields("resolution", _resolution);
    fields.Require(_resolution >= 8 && _resolution <= Atlas::PageSize / 2, "resolution must be from 8 to 1024");
}

float Sprite::AlphaAt(Vector2 point) const {
    const Vector2 pixel = point * Vector2(picture().size());
    return picture().GetPixel(Math::FloorToInt(pixel.x), Math::FloorToInt(pixel.y)).a;
}

const TextureRegion& Sprite::region() const {
    if (!_region.texture) {
        _region = App::Get<Atlas>().Add(picture());
    }
    return _region;
}

const Texture& Sprite::picture() const {
    if (!_picture) {
        // Scales the longer side to the resolution: art of 100 by 50 at 160 becomes 160 by 80
        // pixels.
        _picture = _art.Rasterize(float(_resolution) / std::max(_art.size.x, _art.size.y));
    }
    return *_picture;
}
