/*
 * Runs each visitor as its own coroutine from spawn until it is handed over or leaves. Run takes a
 * free stroll point, MoveToPointAndWait walks the visitor there and lets it idle, and CanSelect is
 * polled along the way so that a slot which opens up cuts the stroll short. The routine ends
 * either by dispatching ReadyToSelectGoods or by showing a bubble and walking the visitor out.
 * Visitors share the stroll points, which HeldPoint gives back, and the list of idle numbers.
 */
#include "GameCore.GameScene/Controllers/SceneContext/VisitorsStrollingController.h"

#include "Core/Random.h"
#include "Core/Time.h"
#include "GameCore.GameScene/Controllers/SceneContext/ExhibitionSlotSelectController.h"
#include "GameCore.GameScene/Controllers/SceneContext/VisitorExitController.h"
#include "GameCore.GameScene/Controllers/SceneContext/VisitorStrollingPointProvider.h"
#include "GameCore.GameScene/Misc/GCSgnl.h"
#include "GameCore.GameScene/Misc/GCStr.h"
#include "KorvaltCore.Game/Controllers/PopUpsController.h"
#include "KorvaltCore.Game/Views/UI/PopUps/PopUpViews.h"
#include "KorvaltCore.IdleArcade/API/VisitorInterfaces.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorCharacterView.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Misc/PopUpExtensions.h"
#include "KorvaltCore.IdleArcade/Models/VisitorCharacterModel.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"
#include "KorvaltCore.Plugins/Utils/WaitForSecondsWithCondition.h"
#include "Scene/SceneObject.h"

namespace GameCore::GameScene {

namespace {

constexpr float LookForSlotSeconds = 0.5f; // how often a strolling visitor checks the exhibitions
constexpr float LookForPointSeconds = 0.5f;
constexpr float StepOntoPointSeconds = 0.4f;
constexpr float LookAroundSeconds = 0.35f;
constexpr float WaitAtPointSeconds = 5;
constexpr float BubbleHeight = 2.15f;
constexpr float BubbleSeconds = 5;
constexpr float BubbleGoneSeconds = 1;
constexpr int IdleStroll = Animator::StringToHash("IdleStroll");

/// The stroll point that a visitor holds, freed when its wait there ends, also when its routine is stopped on the way
/// (the visitor is picked up, say), so that the point does not stay held by someone who has gone.
class HeldPoint {
public:
    HeldPoint(VisitorStrollingPointProvider* provider, VisitorStrollingPointProvider::StrollPoint* point)
        : _provider(provider), _point(point) {}
    // Not copyable, since a second holder would clear the point again later, perhaps after another
    // visitor had taken it.
    HeldPoint(const HeldPoint&) = delete;
    HeldPoint& operator=(const HeldPoint&) = delete;
    ~HeldPoint() { Release(); }

    // May be called more than once: the first call forgets the point, so the destructor that
    // follows an explicit release leaves the point's next holder alone.
    void Release() {
        if (_point && _provider) { // the points go with the provider
            _point->visitorModel = nullptr;
        }
        _point = nullptr;
    }

private:
    Ref<VisitorStrollingPointProvider> _provider;
    VisitorStrollingPointProvider::StrollPoint* _point;
};

}

void VisitorsStrollingController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(exhibitionSlotSelectController);
    inject(visitorStrollingPointProvider);
    inject(enterPath);
    inject(popUpsController);
    inject(exitController);
}

void VisitorsStrollingController::Construct() {
    hub->Get<IASgnl::VisitorSignals::Spawn>().On(this, &VisitorsStrollingController::OnVisitorSpawn);
}

bool VisitorsStrollingController::CanSelect() const {
    return exhibitionSlotSelectController->IsThereSlotThatCanBeSelected();
}

void VisitorsStrollingController::OnVisitorSpawn(const VisitorPtr& visitorModel) {
    visitorModel->view->transform()->SetPosition(enterPath->GetSpawnPoint());
    // The routine is started on the visitor's model, so it belongs to the visitor and stops with
    // it.
    visitorModel->RunRoutine(Run(visitorModel), "Strolling");
}

// The visitor is taken by value because a coroutine outlives the call that starts it; a reference
// could dangle after the first wait.
Routine VisitorsStrollingController::Run(VisitorPtr visitorModel) {
    // Null when no point is free. The loop below then ends either with a point or with something
    // to buy, and in the second case the point is still null and the stroll is skipped.
    VisitorStrollingPointProvider::StrollPoint* point = visitorStrollingPointProvider->GetPointAndOccupy(visitorModel);
    // Every point is held: the visitor waits at the entrance for one, unless there is something to buy already.
    while (!point && !CanSelect()) {
        co_await Seconds(LookForPointSeconds);
        point = visitorStrollingPointProvider->GetPointAndOccupy(visitorModel);
    }
    if (point) {
        // The scope ties the point to this one walk and wait, so it is free again before the
        // visitor chooses goods or heads for the exit.
        HeldPoint held(visitorStrollingPointProvider, point);
        co_await MoveToPointAndWait(visitorModel, point->position, point->lookDirection);
        held.Release();
    }

    // Asked afresh instead of being passed back by the stroll: other visitors run at the same
    // time, and a slot seen during the walk may no longer be selectable.
    if (CanSelect()) {
        hub->Get<GCSgnl::VisitorSignals::ReadyToSelectGoods>().Dispatch(visitorModel);
        co_return;
    }
    // The bubble runs on its own timeline and this call returns at once, so the visitor walks out
    // with the bubble following it.
    ShowNothingToBuy(visitorModel);
    co_await exitController->ExitWalking(visitorModel, {});
}

Routine VisitorsStrollingController::MoveToPointAndWait(VisitorPtr visitorModel, Vector3 position,
                                                        Vector3 lookDirection) {
    const Ref<VisitorCharacterView> view = visitorModel->view;
    const Ref agent = view->pathAgent();
    agent->SetDestination(position);
    view->SetPathFollowing(true);
    agent->maxSpeed = VisitorSettings::def()->walkingSpeed;
    view->SetWalkingSpeed(1);
    // Gives the agent one frame with its new destination before reachedDestination is first read.
    co_await NextFrame();

    bool canSelect = false;
    // Arrival is tested each frame, but the exhibitions only each time the countdown runs out.
    // With frames of 0.02 seconds, that is about one check in 25 frames.
    for (float countdown = LookForSlotSeconds; !agent->reachedDestination() && !canSelect; co_await NextFrame()) {
        countdown -= Time::deltaTime();
        if (countdown <= 0) {
            countdown = LookForSlotSeconds;
            canSelect = CanSelect();
        }
    }
    view->SetWalkingSpeed(0);
    if (canSelect) {
        agent->SetDestination(view->transform()->position()); // it stops on the spot and goes to choose
        co_return;
    }

    // Reached only by arriving, not by an early stop. The visitor is eased from where the agent
    // ended onto the exact position and turned to face the point's direction.
    co_await view->MoveToStandOnPointAndLookInDirection(position, lookDirection, StepOntoPointSeconds, Ease::Linear)
        .Id(view);
    co_await Seconds(LookAroundSeconds);
    PlayRandomIdleAnimation(visitorModel);
    // Lasts five seconds at most and ends sooner once a slot can be chosen. Which of the two
    // happened is not returned, as Run asks for itself.
    co_await WaitForSecondsWithCondition(WaitAtPointSeconds, [this] { return CanSelect(); }, LookForSlotSeconds);
}

// Deals the idle numbers like cards: each filling holds 1 to 8 once, and a number drawn is removed
// until the list is empty and filled again. After five draws three numbers are left, so the next
// index is 0, 1 or 2.
void VisitorsStrollingController::PlayRandomIdleAnimation(const VisitorPtr& visitorModel) {
    if (_idleStrollIndexes.empty()) {
        for (int index = 1; index <= IdleAnimationsCount; ++index) {
            _idleStrollIndexes.push_back(index);
        }
        Random::Shuffle(_idleStrollIndexes);
    }
    const int taken = Random::Range(0, static_cast<int>(_idleStrollIndexes.size()));
    const int idle = _idleStrollIndexes[taken];
    _idleStrollIndexes.erase(_idleStrollIndexes.begin() + taken);
    // The number is used up even when the view has no animator to play it.
    if (Animator* animator = visitorModel->view->animator()) {
        animator->SetInteger(IdleStroll, idle);
    }
}

void VisitorsStrollingController::ShowNothingToBuy(const VisitorPtr& visitorModel) {
    const Ref popUp = popUpsController->SpawnForWorld<TextPopUpView>(GCStr::NothingToBuy);
    if (!popUp) {
        return;
    }
    popUp->worldSpace()->SetFollowWorldObject(visitorModel->view->transform());
    popUp->worldSpace()->offsetWorld = Vectors::Up * BubbleHeight;
    // The bubble appears without its text, whose object is switched off.
    if (Text* text = popUp->text()) {
        text->sceneObject()->SetActive(false);
    }
    // Each of the pop-up's own animations ends the one before, so this timeline only starts them.
    const IdleArcadeSettings& settings = *IdleArcadeSettings::def();
    // Starts at nothing, so the pop-up is not seen at full size before its appear animation
    // begins.
    popUp->transform()->SetLocalScale(0);
    // Linked to the pop-up, so the timeline does not outlive it. Each interval covers an animation
    // plus a pause: with 0.3 seconds to appear and 0.2 to disappear, it starts to shrink at 5.3
    // seconds and is despawned at 6.5.
    Sequence::Create()
        .Link(popUp)
        .AppendCallback({popUp, [popUp] { PopUpExtensions::AppearAnimation(popUp); }})
        .AppendInterval(settings.popUpAppearDuration + BubbleSeconds)
        .AppendCallback({popUp, [popUp] { PopUpExtensions::DisappearAnimation(popUp); }})
        .AppendInterval(settings.popUpDisappearDuration + BubbleGoneSeconds)
        .AppendCallback({popUp, [popUp] { popUp->Despawn(); }});
}

}
