#pragma once

#include "KorvaltCore.Game/Controllers/VfxStack.h"
#include "KorvaltCore.Game/Misc/AnimatorParameterApplier.h"
#include "KorvaltCore.IdleArcade/LevelItems/Animations/AnimationItem.h"
#include "Scene/Transform.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

class MainCharacterView;

/// What is shown when a level is bought at an upgrade spot.
class UpgradeSpotAnimationItem : public AnimationItem {
public:
    void Describe(Fields& fields) override;

    void SetMainCharacter(MainCharacterView* view);

protected:
    bool resetByPlay() const override { return true; }
    bool stopOnComplete() const override { return true; }
    void StopInternal() override {}
    /// Appends the effect at the upgrade point, and the time to see it.
    void AppendEffect(Sequence sequence, VfxStack* vfxStack, const std::string& vfxId);

    Ref<Transform> _upgradePoint;
    Ref<MainCharacterView> _mainCharacter;
};

/// Only an effect.
class VfxUpgradeSpotAnimationItem final : public UpgradeSpotAnimationItem {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

private:
    void PlayInternal(Sequence sequence) override { AppendEffect(std::move(sequence), vfxStack, _vfxId); }

    Ref<VfxStack> vfxStack;

    std::string _vfxId;
};

class MainCharacterUpgradeAnimationItem : public UpgradeSpotAnimationItem {};

/// The character steps onto the upgrade point and strikes a pose, with an effect.
class MainCharacterMotionAndVFXUpgradeAnimationItem final : public MainCharacterUpgradeAnimationItem {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

private:
    void PlayInternal(Sequence sequence) override;

    Ref<VfxStack> vfxStack;

    Ref<AnimatorParameterApplier> _motionApplier;
    std::string _vfxId;
};

}
