/*
 * Runs two kinds of booster button, one that earns and one that spends, on a shared base.
 * Construct finds the booster's runner, lets the subclass hook in, and then listens to the button
 * and to the hub's Earn and Run signals. A click goes to the controller through action, while the
 * shown amount is refreshed by the signals and not by the click itself.
 */
#include "KorvaltCore.Game/Views/UI/Controls/BoosterButtons.h"

#include "KorvaltCore.Game/Controllers/BoostersController.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.Haptic/IHapticService.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(BoosterEarnButton);
CONTENT_TYPE(BoosterRunButton);

void BoosterButton::Describe(Fields& fields) {
    CoreUIView::Describe(fields);
    fields("_txtAmount", _txtAmount);
    fields("_dataConfig", _dataConfig);
}

void BoosterButton::Inject(Injector& inject) {
    CoreUIView::Inject(inject);
    // All three may be absent: without the controller the button hides, while a missing sound or
    // haptic service is just skipped.
    inject.Optional(controller);
    inject.Optional(buttonUiClickSfxPlayer);
    inject.Optional(hapticService);
}

const std::string& BoosterButton::id() const {
    return _dataConfig->id;
}

void BoosterButton::Construct() {
    if (!controller) {
        sceneObject()->SetActive(false);
        // Returning before anything is connected means that the click and signal handlers can use
        // controller unchecked.
        return;
    }
    _runner = controller->GetRunner(id());
    // Comes after _runner is set, because BoosterRunButton connects to the runner in this hook.
    InitInternal();
    sceneObject()->SetActive(true);
    btn()->onClick.Add(this, &BoosterButton::OnClick);
    ValidateInternal(false);
    hub->Get<KCSgnl::BoosterSignals::Earn>().On(this, &BoosterButton::OnBoosterEarned);
    hub->Get<KCSgnl::BoosterSignals::Run>().On(this, &BoosterButton::OnBoosterRun);
}

void BoosterButton::OnClick() {
    action();
    if (buttonUiClickSfxPlayer) {
        buttonUiClickSfxPlayer->Play();
    }
}

void BoosterButton::ValidateInternal(bool) {
    _txtAmount->SetText(fmt::format("x{0}", controller->GetAmount(id())));
}

void BoosterButton::OnBoosterEarned(const std::string& boosterId) {
    // The signal carries the id of whichever booster was earned, so those of other boosters are
    // ignored.
    if (boosterId == id()) {
        ValidateInternal(false);
        OnEarn();
    }
}

void BoosterButton::OnBoosterRun(const std::string& boosterId) {
    if (boosterId == id()) {
        ValidateInternal(false);
    }
}

void BoosterEarnButton::Describe(Fields& fields) {
    BoosterButton::Describe(fields);
    fields("_earnFx", _earnFx);
}

void BoosterEarnButton::Inject(Injector& inject) {
    BoosterButton::Inject(inject);
    inject.Optional(levelUpSfxPlayer);
}

void BoosterEarnButton::action() {
    controller->Earn(id());
}

void BoosterEarnButton::OnEarn() {
    if (_earnFx) {
        // Switched on first, so that the effect can play even if its object was left inactive.
        _earnFx->sceneObject()->SetActive(true);
        _earnFx->Play();
    }
    if (levelUpSfxPlayer) {
        levelUpSfxPlayer->Play();
    }
}

void BoosterRunButton::action() {
    controller->Run(id());
    if (hapticService) {
        hapticService->LightImpact();
    }
}

void BoosterRunButton::InitInternal() {
    // Without a runner there is nothing to listen to, and ValidateInternal keeps the button from
    // being pressed.
    if (_runner) {
        _runner->onActivityChange().On(this, [this] { ValidateInternal(false); });
    }
}

void BoosterRunButton::ValidateInternal(bool animate) {
    BoosterButton::ValidateInternal(animate);
    // The order matters: a missing runner ends the test before it is used. The result is stored,
    // not live, so each change of amount or activity has to lead back here, through the base's
    // signal handlers or the runner's.
    btn()->interactable = _runner && _runner->IsAvailable() && controller->GetAmount(id()) > 0;
}

}
