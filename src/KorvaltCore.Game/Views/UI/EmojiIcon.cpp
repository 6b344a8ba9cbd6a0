/*
 * Can pick a random sprite at start, then swings the picture about its z axis along a sine wave
 * while `playing` is set.
 */
#include "KorvaltCore.Game/Views/UI/EmojiIcon.h"

#include "Core/Time.h"
#include "KorvaltCore.Plugins/Extensions/ArrayExtensions.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(EmojiIcon);

void EmojiIcon::Describe(Fields& fields) {
    CoreUIView::Describe(fields);
    fields("_image", _image);
    fields("sprites", sprites);
    fields("_randomSpriteAtStart", _randomSpriteAtStart);
    fields("playing", playing);
    fields("_rotateSpeed", _rotateSpeed);
    fields("_rotateAmplitude", _rotateAmplitude);
}

void EmojiIcon::RandomSprite() {
    SetSprite(ArrayExtensions::Random(sprites));
}

void EmojiIcon::Start() {
    if (_randomSpriteAtStart) {
        RandomSprite();
    }
}

void EmojiIcon::Update() {
    if (playing) {
        Vector3 angles = transform()->localEulerAngles();
        // With the defaults the angle runs between -15 and 15, and one full swing takes 2π / 3,
        // about 2.1 seconds.
        angles.z = _rotateAmplitude * std::sin(Time::time() * _rotateSpeed);
        transform()->SetLocalEulerAngles(angles);
    }
}

}
