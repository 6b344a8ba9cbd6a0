/*
 * Moves money from the player's balance to a payment callback in steps. The Run overloads end in
 * one that refuses a second payment and an empty balance, then starts PayGradually. That routine
 * blocks the player's interactions, turns the player to the target, and for each step takes the
 * amount, reports it and sends a bill flying. Stop undoes the blocking, and serves both as the
 * routine's own ending and as an interruption from outside; steps already paid are not returned.
 */
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/GraduallyPayingController.h"

#include "Core/Random.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/InteractorCharactersCollection.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/PopUpSpawnerController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"
#include "KorvaltCore.Plugins/Extensions/VectorExtensions.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

namespace {

constexpr float StepAwayDistance = 1;
constexpr float StepAwaySeconds = 0.3f;
constexpr float StepAwayWait = 0.1f;
constexpr float TurnSeconds = 0.2f;
constexpr float BillSeconds = 0.2f;
constexpr float BillSpinDegrees = 720;

}

void GraduallyPayingController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(interactorCharactersCollection);
    inject(playerSoftCurrencyCollectModel);
    inject(uep);
    inject.Optional(hapticService);
    inject(softCurrencyPool);
    inject(popUpSpawnerController);
}

void GraduallyPayingController::Run(PaySection* paySection) {
    // With nothing left, PayGradually would skip its loop and never report a payment, so the
    // section is completed here.
    if (paySection->leftToPay() == 0) {
        paySection->Pay(0);
        return;
    }
    Run({paySection, &PaySection::Pay}, paySection->leftToPay(), paySection->payPoint(),
        {paySection, &PaySection::NoMoney});
}

void GraduallyPayingController::Run(Callback<int> onPay, int needToPay, Transform* target) {
    Run(std::move(onPay), needToPay, target,
        {this, [this] {
             // The position is read when the money runs out, since the player may have moved by
             // then.
             popUpSpawnerController->SpawnNoMoney(
                 interactorCharactersCollection->mainCharacterView()->transform()->position());
         }});
}

void GraduallyPayingController::Run(Callback<int> onPay, int needToPay, Transform* target, Callback<> onNoMoney) {
    // A request made during a running payment is dropped, and neither of its callbacks is called.
    if (isRunning()) {
        return;
    }
    // Refusing here avoids the blocking, the animation and the Run signal. A balance of 0.5 still
    // passes, and is turned down by the loop in PayGradually.
    if (playerSoftCurrencyCollectModel->total() <= 0) {
        onNoMoney();
        return;
    }
    _routine = uep->StartRoutine(PayGradually(std::move(onPay), needToPay, target, std::move(onNoMoney)));
    // The routine waits at least a frame in FaceFromAStepAway, so it cannot reach its own Stop
    // before the animation and the Run signal below.
    interactorCharactersCollection->mainCharacterView()->SetRainBills();
    hub->Get<IASgnl::GraduallyPayingSignals::Run>().Dispatch();
}

void GraduallyPayingController::Stop() {
    // Must use the same key as BlockInteractions in PayGradually.
    interactorCharactersCollection->mainCharacterModel()->UnblockInteractions(this);
    interactorCharactersCollection->mainCharacterView()->SetIdle();
    _routine.Stop();
    hub->Get<IASgnl::GraduallyPayingSignals::Stop>().Dispatch();
}

Routine GraduallyPayingController::PayGradually(Callback<int> onPay, int needToPay, Ref<Transform> target,
                                                Callback<> onNoMoney) {
    interactorCharactersCollection->mainCharacterModel()->BlockInteractions(this);
    co_await FaceFromAStepAway(target->position());

    const GraduallyPayingSettings& settings = *GraduallyPayingSettings::def();
    // Sets the step so that a large price fits into maxDuration. With a timeout of 0.1, a
    // maxDuration of 2 and a price of 500 it is 25, which makes 20 steps in 2 seconds. A price of
    // 10 would give 0.5, which a minRate of 1 raises to 1.
    const float rate = std::max(static_cast<float>(settings.minRate),
                                settings.timeout * static_cast<float>(needToPay) / settings.maxDuration);
    if (needToPay <= 0) {
        Log::Warning("NeedToPay is less or equal zero");
    }

    for (int left = needToPay; left > 0 && target;) {
        // The step is rounded up and limited by the whole units in the balance and by what is
        // left. With a rate of 25, a balance of 60.7 and a price of 100, the steps are 25, 25 and
        // 10; the next is 0, so onNoMoney is called with 40 unpaid.
        const int amount =
            std::min({Math::CeilToInt(rate), Math::TruncateToInt(playerSoftCurrencyCollectModel->total()), left});
        if (amount <= 0) {
            onNoMoney();
            break;
        }
        left -= amount;
        // The money is taken before it is reported, so a callback that reads the balance sees it
        // already lowered.
        playerSoftCurrencyCollectModel->Use(amount);
        onPay(amount);
        if (hapticService) {
            hapticService->Selection();
        }
        FlyBill(target->position());
        co_await Seconds(settings.timeout);
    }
    Stop();
}

Routine GraduallyPayingController::FaceFromAStepAway(Vector3 target) {
    const Ref player = interactorCharactersCollection->mainCharacterView()->transform();
    // A player closer than one unit is moved to a fixed side of the target, one unit along the
    // forward axis, whichever side they stood on.
    if (glm::distance(player->position(), target) < StepAwayDistance) {
        Tween::Move(player, target + Vectors::Forward * StepAwayDistance, StepAwaySeconds);
        // Shorter than the move of 0.3 seconds, so the turn begins while the player is still
        // stepping away.
        co_await Seconds(StepAwayWait);
    }
    // The target's height is replaced by the player's so that the player turns without tilting: a
    // player at height 1 looks at (2, 1, 3) for a target at (2, 0.5, 3).
    Tween::LookAt(player, VectorExtensions::SetY(target, player->position().y), TurnSeconds);
    co_await NextFrame();
}

void GraduallyPayingController::FlyBill(Vector3 target) {
    const Ref bill = softCurrencyPool->Spawn();
    bill->SetVariant(0);
    // Keeps the bill from being collected as money on its way.
    bill->pickable = false;
    Transform* flying = bill->transform();
    flying->SetParent(nullptr);
    bill->SetPortable();
    const Ref hands = interactorCharactersCollection->mainCharacterView()->rainBillsPoint();
    flying->SetPositionAndRotation(hands->position(), hands->rotation());

    // The random vector is at most 1 long, so the spin is at most 720 degrees. The rotate mode is
    // needed because turns beyond 360 would otherwise be shortened.
    Tween::Rotate(flying, Random::generator().InsideUnitSphere() * BillSpinDegrees, BillSeconds, RotateMode::Beyond360)
        .Id(flying);
    Tween::Move(flying, target, BillSeconds).Id(flying).OnComplete({this, [this, bill] {
                                                                        softCurrencyPool->Despawn(bill);
                                                                    }});
}

}
