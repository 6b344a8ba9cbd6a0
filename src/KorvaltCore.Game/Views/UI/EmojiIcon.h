/*
 * Declares an image view with a choice of sprites and a wobble that other code can switch on and
 * off.
 */
#pragma once

#include "KorvaltCore.Game/Views/UI/CoreUIView.h"
#include "UI/Image.h"

namespace KorvaltCore::Game {

/// A picture that wobbles from side to side.
class EmojiIcon final : public CoreUIView {
public:
    void Describe(Fields& fields) override;

    Sprite* sprite() const { return _image->sprite; }
    void SetSprite(Sprite* sprite) { _image->sprite = sprite; }
    void RandomSprite();

    std::vector<Ref<Sprite>> sprites;
    // Clearing it leaves the picture at its present angle; setting it again jumps to the angle the
    // clock then gives.
    bool playing = true;

protected:
    void Start() override;

private:
    void Update() override;

    Ref<Image> _image;
    bool _randomSpriteAtStart = true;
    float _rotateSpeed = 3;
    float _rotateAmplitude = 15;
};

}
