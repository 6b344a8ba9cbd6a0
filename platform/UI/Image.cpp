/*
 * Draws an image as a styled box, a sprite, or a sprite over a box, and decides which points hit
 * it. Drawing and hit testing share the sprite's rectangle and the fill settings, so a change to
 * either must suit both. A raw image just stretches its texture over the rectangle.
 */
#include "UI/Image.h"

#include "Core/Fields.h"

CONTENT_TYPE(Image);
CONTENT_TYPE(RawImage);

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("bottomColor", _box.bottomColor);
    fields("radius", _box.radius);
    fields("borderWidth", _box.borderWidth);
    fields("borderColor", _box.borderColor);
    fields("shadowColor", _box.shadowColor);
    fields("shadowOffset", _box.shadowOffset);
    fields("shadowBlur", _box.shadowBlur);
    fields("sprite", sprite);
    fields("background", _background);
    fields("padding", _padding);
    fields("preserveAspect", _preserveAspect);
    fields("fillMethod", _box.fill.method);
    fields("fillAmount", fillAmount);
    fields("fillReversed", _box.fill.reversed);
    fields("fillStartAngle", _box.fill.startAngle);
    fields("material", material);
    fields("alphaHitThreshold", alphaHitThreshold);
}

void Image::Draw(DrawList2D& list) const {
    // Zero alpha also drops the background, border and shadow. Hit testing does not look at alpha
    // here, so such an image can still stop pointers.
    if (color.a <= 0) {
        return;
    }
    if (material && material->grayscale) {
        list.SetGrayscale(true);
    }
    const Color tinted = material ? color * material->color : color;
    if (!sprite) {
        // Without a sprite the background replaces the tinted colour instead of lying under it;
        // `color` then adds only its alpha.
        DrawBox(list, _background ? Faded(*_background) : tinted);
        return;
    }
    if (_background) {
        DrawBox(list, Faded(*_background));
    }
    list.AddSprite(spriteRect(), *sprite, tinted, fill());
}

void Image::DrawBox(DrawList2D& list, Color boxColor) const {
    BoxStyle style = _box;
    style.color = boxColor;
    if (style.bottomColor) {
        style.bottomColor = Faded(*style.bottomColor);
    }
    style.borderColor = Faded(style.borderColor);
    style.shadowColor = Faded(style.shadowColor);
    // Behind a sprite the box gets a default fill, so the authored fill cuts only the sprite.
    // Without one, the box itself is filled in part.
    style.fill = sprite ? Fill() : fill();
    list.AddBox(rectTransform()->rect(), style);
}

Rect Image::spriteRect() const {
    const Rect rect = rectTransform()->rect();
    Vector2 size = glm::max(rect.size - 2 * _padding, 0.0f);
    if (sprite && _preserveAspect) {
        // Shrinks one side to keep the proportions: a sprite of aspect 2 in a 100 by 100 space
        // becomes min(100, 200) by min(100, 50), or 100 by 50. Both sides are computed from the
        // old size before it is replaced.
        size = glm::min(size, Vector2(size.y * sprite->aspect(), size.x / sprite->aspect()));
    }
    return {rect.center() - size * 0.5f, size};
}

Fill Image::fill() const {
    Fill fill = _box.fill;
    fill.amount = Math::Clamp01(fillAmount);
    return fill;
}

bool Image::IsHitAt(Vector2 point) const {
    if (!Graphic::IsHitAt(point)) {
        return false;
    }
    // At 0 the whole padded rectangle counts. Above 0 the point must also lie within the picture,
    // so `raycastPadding` no longer widens the target.
    if (alphaHitThreshold <= 0) {
        return true;
    }
    const Rect picture = spriteRect();
    // An empty picture has to be refused before the division by its size below.
    if (picture.width() <= 0 || picture.height() <= 0 || !picture.Contains(point)) {
        return false;
    }
    const Vector2 share = (point - picture.position) / picture.size;
    return IsFilledAt(share) && (!sprite || sprite->AlphaAt(share) >= alphaHitThreshold);
}

bool Image::IsFilledAt(Vector2 share) const {
    float along = 0;
    switch (_box.fill.method) {
    case FillMethod::None:
        return true;
    case FillMethod::Horizontal:
        along = share.x;
        break;
    case FillMethod::Vertical:
        along = share.y;
        break;
    case FillMethod::Radial:
        // The share of a turn from the start angle, growing against the direction of `atan2`. With
        // a start angle of 90, the point (1, 0.5) has angle 0 and gives 90 / 360 = 0.25, so it is
        // hit once the amount reaches 0.25; reversed, it needs 0.75.
        along =
            Math::Repeat(_box.fill.startAngle - std::atan2(share.y - 0.5f, share.x - 0.5f) * Math::Rad2Deg, 360) / 360;
        break;
    }
    return (_box.fill.reversed ? 1 - along : along) <= fillAmount;
}

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", texture);
}

void RawImage::Draw(DrawList2D& list) const {
    if (texture) {
        list.AddTexture(rectTransform()->rect(), *texture, color);
    }
}
