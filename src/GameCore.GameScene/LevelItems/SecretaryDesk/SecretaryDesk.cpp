/*
 * Draws the player to the desk while an upgrade is on sale. Hub signals drive it: an upgrade
 * becoming available may start the attraction, and one becoming unavailable or the upgrades dialog
 * appearing ends it. Both ways pass through `_isAttracting`, which keeps the animator triggers
 * paired and the pulse from being started twice.
 */
#include "GameCore.GameScene/LevelItems/SecretaryDesk/SecretaryDesk.h"

#include "Core/Time.h"
#include "GameCore.GameScene/Settings/GameplaySettings.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Game/Views/UI/Windows/UpgradesDialog.h"
#include "Tweening/Tween.h"

namespace GameCore::GameScene {

CONTENT_TYPE(SecretaryDesk);

namespace {

const Animator::ParameterId Idle{"Idle"};
const Animator::ParameterId Waving{"Waving"};

}

void SecretaryDesk::Describe(Fields& fields) {
    LevelItem::Describe(fields);
    fields("_characterAnimator", _characterAnimator);
    fields("_interactSpot", _interactSpot);
    fields.Require(_interactSpot, "_interactSpot must be set");
}

void SecretaryDesk::Inject(Injector& inject) {
    LevelItem::Inject(inject);
    inject(upgradesAvailabilityWatchController);
    inject(upgradesWindowController);
    inject(upgradesController);
}

void SecretaryDesk::Construct() {
    LevelItem::Construct();
    // The watcher speaks only of upgrades that have a model; these are the desk's own.
    if (const UpgradesGroupDataConfig* group = upgradesGroup()) {
        for (const auto& config : group->propertyConfigs) {
            upgradesController->GetModel(config);
        }
    }
    hub->Get<KCSgnl::UpgradesSignals::UpgradeIsAvailable>().On(this, &SecretaryDesk::TryAttract);
    hub->Get<KCSgnl::UpgradesSignals::UpgradeIsNotAvailable>().On(this, &SecretaryDesk::StopAttract);
    hub->Get<KCSgnl::IUIWindowSignals::ShowComplete>().On(this, &SecretaryDesk::OnWindowShown);
}

// Null when the desk has no `UpgradesInteractItem`; callers must check for it.
const UpgradesGroupDataConfig* SecretaryDesk::upgradesGroup() const {
    const auto* item = GetComponent<UpgradesInteractItem>();
    return item ? item->upgradesGroup() : nullptr;
}

// Runs on every availability signal, so all the conditions are tested afresh here.
// `_lastAttractTime` starts at the lowest float, which lets the first attempt through whatever the
// interval. The group is tested for null before the watcher is asked about it.
void SecretaryDesk::TryAttract() {
    const UpgradesGroupDataConfig* group = upgradesGroup();
    if (!sceneObject()->activeInHierarchy() || !isAllowToAttract || _isAttracting ||
        upgradesWindowController->isRunning() ||
        Time::time() - _lastAttractTime < GameplaySettings::def()->upgradesAvailableAttractMinInterval || !group ||
        !upgradesAvailabilityWatchController->IsAnyItemCanBeUpdated(group)) {
        return;
    }
    _isAttracting = true;
    _lastAttractTime = Time::time();
    if (_characterAnimator) {
        _characterAnimator->SetTrigger(Waving);
    }
    // The scale is put back to 1 before the tween starts, so the pulse swings between 1 and 1.25,
    // half a second each way, and not from a size left by an earlier tween.
    Tween::Kill(this);
    Transform* visual = _interactSpot->visual()->transform();
    visual->SetLocalScale(1.0f);
    Tween::Scale(visual, AttractScale, AttractSeconds).Loops(-1, LoopMode::Yoyo).Id(this).Link(this);
}

// Leaves `_lastAttractTime` alone: the interval runs from the start of an attraction, not from its
// end.
void SecretaryDesk::StopAttract() {
    if (!_isAttracting) {
        return;
    }
    _isAttracting = false;
    if (_characterAnimator) {
        _characterAnimator->SetTrigger(Idle);
    }
    // The endless pulse has to be killed before the scale is reset, or it would go on overwriting
    // it.
    Tween::Kill(this);
    _interactSpot->visual()->transform()->SetLocalScale(1.0f);
}

void SecretaryDesk::OnWindowShown(IUIWindow* window) {
    if (dynamic_cast<UpgradesDialog*>(window)) {
        StopAttract();
    }
}

void SecretaryDesk::ResetAttractTime() {
    _lastAttractTime = Time::time();
}

}
