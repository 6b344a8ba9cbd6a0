#pragma once

#include "KorvaltCore.Game/Tiny/TinyBehaviour.h"
#include "Rendering/SpriteRenderer.h"

namespace KorvaltCore::Game {

/// Shows a loop of sprites on its object's sprite renderer.
class SpritePlayer final : public TinyBehaviourUpdate {
public:
    void Describe(Fields& fields) override;

private:
    void Awake() override;
    void UpdateSelf(float dt) override;

    std::vector<Ref<Sprite>> _sprites;
    float _rate = 1; // frames a second

    Ref<SpriteRenderer> _renderer;
    float _time = 0;
    int _frame = 0;
};

}
