/*
 * Sells upgrade levels through the view's pay section. Construct restores the partly paid amount
 * from the save, and Initialize fetches the upgrade's model and subscribes to the balance and
 * availability signals that decide whether the spot attracts attention. OnPayed then raises the
 * level, clears and saves the paid amount, refreshes the view and starts the celebration. The
 * attract effect stays off until the celebration's delay has passed and ValidateAttract looks at
 * the upgrade again.
 */
#include "KorvaltCore.IdleArcade/Controllers/ObjectContext/UpgradeSpotController.h"

#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/InteractorCharactersCollection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractSpot.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySpot.h"
#include "KorvaltCore.IdleArcade/LevelItems/Upgrades/UpgradeSpotAnimationItems.h"
#include "KorvaltCore.IdleArcade/LevelItems/Upgrades/UpgradeSpotView.h"
#include "KorvaltCore.IdleArcade/Misc/PaySectionState.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

namespace {

constexpr float AfterUpgradeSeconds = 0.5f;

}

void UpgradeSpotController::Construct() {
    PayingController::Construct();
    // The key is built from the config's id, so "speed" saves under "speedPayed". Changing an id
    // therefore loses the part already paid.
    _payedSaveProperty.emplace(upgradeConfig->id + "Payed", 0);
    Subscribe(view->paySection());
    view->paySection()->SetPayed(_payedSaveProperty->value());
    view->paySection()->SetState(PaySectionState::Unlocked);
}

void UpgradeSpotController::Initialize() {
    // The model has to be set before the ValidateAttract call below, which passes it to the
    // availability check.
    _model = upgradesController->GetModel(upgradeConfig);
    playerSoftCurrencyCollectModel->onChange.On(this, &UpgradeSpotController::ValidateAttract);
    hub->Get<KCSgnl::UpgradesSignals::UpgradeIsAvailable>().On(this, &UpgradeSpotController::ValidateAttract);
    hub->Get<KCSgnl::UpgradesSignals::UpgradeIsNotAvailable>().On(this, &UpgradeSpotController::ValidateAttract);
    ValidateAttract();
    PayingController::Initialize();
}

InteractSpot* UpgradeSpotController::attractSpot() const {
    return view->paySection()->interactItem()->attractSpot;
}

void UpgradeSpotController::ValidateAttract() {
    if (!attractSpot()) {
        return;
    }
    if (upgradesAvailabilityWatchController->IsCanBeUpdated(_model)) {
        attractSpot()->PlayAttract();
    } else {
        attractSpot()->StopAttract();
    }
}

void UpgradeSpotController::ValidatePaySection() {
    view->paySection()->SetPrice(_model->priceInt());
}

// The animation flag is ignored here. With a prefix of "Lv " and a level of 3 the text becomes "Lv
// 3"; a view without a level text skips that step.
void UpgradeSpotController::ValidateInternal(bool) {
    ValidatePaySection();
    if (WorldText* level = view->levelText()) {
        level->SetText(fmt::format("{}{}", view->levelPrefix(), _model->level()));
    }
    // Comes after SetPrice, so that the maxed display is the last thing applied to the pay spot.
    // Switching the interact item off keeps the player from paying further.
    if (_model->isMaxLevel()) {
        UpgradePaySection& section = *view->paySection();
        section.paySpot()->ShowMaxed();
        section.interactItem()->SetEnabled(false);
    }
}

void UpgradeSpotController::SavePayedAmountInternal(PaySection* section) {
    // The save property is empty until Construct has filled it, and another section's amount must
    // not overwrite this one's.
    if (section == view->paySection() && _payedSaveProperty) {
        _payedSaveProperty->SetValue(section->payed());
    }
}

void UpgradeSpotController::OnPayed(PaySection* section) {
    if (_model->isMaxLevel()) {
        return;
    }
    _model->TryUpgrade();
    // Zero is saved at once; otherwise a restart would restore the old amount and count it towards
    // the next level.
    section->SetPayed(0);
    SavePayedAmountInternal(section);
    if (attractSpot()) {
        attractSpot()->StopAttract();
    }
    Validate(false);
    Celebrate();
}

void UpgradeSpotController::Celebrate() {
    UpgradeSpotAnimationItem* animation = view->upgradeAnimation();
    if (!animation) {
        Tween::DelayedCall(AfterUpgradeSeconds, {this, &UpgradeSpotController::ValidateAttract}).Link(view);
        return;
    }
    const Ref player = interactorCharactersCollection->mainCharacterModel();
    animation->SetMainCharacter(interactorCharactersCollection->mainCharacterView());
    // The controller passes itself as the key for the movement lock, and the callback below has to
    // pass the same key to release it. The player is captured there so that the lock is lifted on
    // the same model it was put on, half a second after the animation.
    player->DisableMovement(this);
    animation->Play().AppendInterval(AfterUpgradeSeconds).AppendCallback({this, [this, player] {
                                                                              ValidateAttract();
                                                                              player->EnableMovement(this);
                                                                          }});
}

void UpgradeSpotController::Inject(Injector& inject) {
    PayingController::Inject(inject);
    inject(upgradesController);
    inject(upgradesAvailabilityWatchController);
    inject(view);
    inject(upgradeConfig);
    inject(playerSoftCurrencyCollectModel);
    inject(interactorCharactersCollection);
}

}
