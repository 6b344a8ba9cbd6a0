#pragma once

#include "KorvaltCore.Game/Tiny/TinyBehaviour.h"
#include "UI/Image.h"

namespace KorvaltCore::Game {

/// Passes a light round a ring of images.
class Spinner final : public TinyBehaviourUpdate {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<Image>> parts;
    float minAlpha = 0.5f;
    float duration = 2; // of one turn
    float d = 1;        // how many images the light reaches to each side

private:
    void UpdateSelf(float dt) override;

    float _tick = 0;
};

}
