/*
 * Builds the tween sequences shown when a level is bought at an upgrade spot, and binds the
 * content fields they use. Both final items end in AppendEffect, which spawns the effect at the
 * upgrade point and then holds the sequence open. The character item first puts its own movement
 * and pose in front of that.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Upgrades/UpgradeSpotAnimationItems.h"

#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(VfxUpgradeSpotAnimationItem);
CONTENT_TYPE(MainCharacterMotionAndVFXUpgradeAnimationItem);

namespace {

constexpr float EffectSeconds = 0.5f;
constexpr float StepSeconds = 0.3f;
constexpr float PoseSeconds = 0.15f;

}

void UpgradeSpotAnimationItem::Describe(Fields& fields) {
    AnimationItem::Describe(fields);
    fields("_upgradePoint", _upgradePoint);
}

void VfxUpgradeSpotAnimationItem::Describe(Fields& fields) {
    UpgradeSpotAnimationItem::Describe(fields);
    fields("_vfxId", _vfxId);
}

void VfxUpgradeSpotAnimationItem::Inject(Injector& inject) {
    UpgradeSpotAnimationItem::Inject(inject);
    inject(vfxStack);
}

void MainCharacterMotionAndVFXUpgradeAnimationItem::Describe(Fields& fields) {
    MainCharacterUpgradeAnimationItem::Describe(fields);
    fields("_motionApplier", _motionApplier);
    fields("_vfxId", _vfxId);
}

void MainCharacterMotionAndVFXUpgradeAnimationItem::Inject(Injector& inject) {
    MainCharacterUpgradeAnimationItem::Inject(inject);
    inject(vfxStack);
}

void UpgradeSpotAnimationItem::SetMainCharacter(MainCharacterView* view) {
    _mainCharacter = view;
}

void UpgradeSpotAnimationItem::AppendEffect(Sequence sequence, VfxStack* vfxStack, const std::string& vfxId) {
    // The lambda copies the id and the reference to the point, and reads the position when the
    // effect spawns, not when the sequence is built.
    sequence
        .AppendCallback(
            {vfxStack, [vfxStack, vfxId, point = _upgradePoint] { vfxStack->Spawn(vfxId, point->position()); }})
        .AppendInterval(EffectSeconds);
}

void MainCharacterMotionAndVFXUpgradeAnimationItem::PlayInternal(Sequence sequence) {
    // SetMainCharacter must have been called with a view by now, as the view is used without a
    // check.
    Transform* character = _mainCharacter->transform();
    // Join turns the character during the move, so both take 0.3 s together. The pose holds until
    // 0.45 s, when the effect spawns, and the sequence ends at 0.95 s.
    sequence.Append(Tween::Move(character, _upgradePoint->position(), StepSeconds))
        .Join(Tween::Rotate(character, Math::LookRotation(_upgradePoint->forward()), StepSeconds))
        .AppendCallback({this,
                         [this] {
                             // The applier comes from content while the character is set at run
                             // time, so it needs the animator before Apply.
                             _motionApplier->SetAnimator(_mainCharacter->animator());
                             _motionApplier->Apply();
                         }})
        .AppendInterval(PoseSeconds);
    AppendEffect(sequence, vfxStack, _vfxId);
}

}
