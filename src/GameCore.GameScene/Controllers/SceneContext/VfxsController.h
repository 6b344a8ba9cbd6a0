#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Controllers/VfxStack.h"

namespace GameCore::GameScene {

/// The store's particle effects by what they mean, and the poof over a visitor who is lifted onto a shoulder.
class VfxsController final : public ControllerInternal {
public:
    static constexpr const char* PoofVfx = "PoofVFX";
    static constexpr const char* PuffVfx = "PuffVFX";
    static constexpr const char* ConfettiVfx = "ConfettiSCVFX";

    void Inject(Injector& inject) override;
    void Construct() override;

    /// With a box that is not zero, the puff fills that box, standing on the position.
    void PlayPuff(Vector3 position, Vector3 boxSize);
    void PlayConfetti(Vector3 position);

private:
    void OnVisitorStacked(const VisitorPtr& visitor);

    Ref<VfxStack> vfxStack;
};

}
