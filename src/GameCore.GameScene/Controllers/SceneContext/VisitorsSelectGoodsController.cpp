#include "GameCore.GameScene/Controllers/SceneContext/VisitorsSelectGoodsController.h"

#include "GameCore.GameScene/Controllers/SceneContext/ExhibitionSlotSelectController.h"
#include "GameCore.GameScene/Controllers/SceneContext/PackPriceCalculator.h"
#include "GameCore.GameScene/Controllers/SceneContext/PackingGoodsAnimationController.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionStage.h"
#include "GameCore.GameScene/Misc/GCSgnl.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorCharacterView.h"
#include "KorvaltCore.IdleArcade/Misc/IASgnl.h"
#include "KorvaltCore.IdleArcade/Models/VisitorCharacterModel.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"
#include "KorvaltCore.Plugins/Extensions/ArrayExtensions.h"

namespace GameCore::GameScene {

namespace {

constexpr float LookForSlotSeconds = 0.25f;
constexpr float StepOntoStandPointSeconds = 0.2f;

}

/// One visitor's choice while it is under way: the slot it has claimed, and where it stands to take the item. It
/// follows the claim when the slot's tier is swapped while the visitor is on its way.
class VisitorsSelectGoodsController::Choice final : public Object {
public:
    Choice(ExhibitionSlotSelectController* slotSelectController, VisitorCharacterView* view)
        : slotSelectController(slotSelectController), view(view), agent(view->pathAgent()) {}
    Choice(const Choice&) = delete;
    Choice& operator=(const Choice&) = delete;

    /// A visitor whose choosing stops before its item is packed (it is picked up, or the store takes it elsewhere)
    /// gives its claims back, so that the slot sells to someone else. Once packing has begun, emptying the slot ends
    /// the claim.
    ~Choice() override {
        if (isPacking || !slotSelectController) {
            return;
        }
        for (const Ref<ExhibitionSlotUnitModel>& claim : {slotModel, previousSlotModel}) {
            if (claim) {
                slotSelectController->UnmarkAsBusySlot(claim);
            }
        }
    }

    void Claim(ExhibitionSlotUnitModel* slot) {
        slotModel = slot;
        isStageUpgrading = false;
        const auto& points = slot->view->visitorSelectPoints();
        standPoint = points.empty() ? Ref<Transform>(slot->view->transform()) : ArrayExtensions::Random(points);
    }

    void OnStageUpgradeStart(ExhibitionStage* previous, ExhibitionStage* current) {
        const auto& previousSlots = previous->slots();
        const auto found = std::ranges::find(previousSlots, slotModel->view.get(), &Ref<ExhibitionSlotUnitView>::get);
        const auto index = found - previousSlots.begin();
        if (found == previousSlots.end() || index >= std::ssize(current->slots())) {
            return;
        }
        isStageUpgrading = true;
        agent->canMove = false;
        view->SetWalkingSpeed(0);
        previousSlotModel = slotModel;
        const Ref<ExhibitionSlotUnitView> next = current->slots()[index];
        slotModel = next->model.get();
        slotSelectController->MarkAsBusySlot(slotModel);
        standPoint = NearestStandPoint(*next);
        agent->SetDestination(standPoint->position());
    }

    void OnStageUpgradeComplete() {
        if (!isStageUpgrading) {
            return;
        }
        isStageUpgrading = false;
        agent->canMove = true;
        view->SetWalkingSpeed(1);
        slotSelectController->UnmarkAsBusySlot(previousSlotModel);
        previousSlotModel = nullptr;
    }

    Ref<ExhibitionSlotSelectController> slotSelectController;
    Ref<VisitorCharacterView> view;
    Ref<PathAgent> agent;
    Ref<ExhibitionSlotUnitModel> slotModel;
    /// The claim that a tier swap is taking over from.
    Ref<ExhibitionSlotUnitModel> previousSlotModel;
    Ref<Transform> standPoint;
    bool isStageUpgrading = false;
    /// The item is being packed; the claim now ends when the slot is emptied.
    bool isPacking = false;
    /// The pack is in the visitor's hands.
    bool isComplete = false;

private:
    Transform* NearestStandPoint(const ExhibitionSlotUnitView& slot) const {
        Transform* nearest = slot.transform();
        float nearestDistance = std::numeric_limits<float>::max();
        for (const Ref<Transform>& point : slot.visitorSelectPoints()) {
            const float distance = glm::distance(point->position(), view->transform()->position());
            if (distance < nearestDistance) {
                nearest = point;
                nearestDistance = distance;
            }
        }
        return nearest;
    }
};

void VisitorsSelectGoodsController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(slotSelectController);
    inject(packingGoodsAnimationController);
    inject(packPriceCalculator);
}

void VisitorsSelectGoodsController::Construct() {
    hub->Get<GCSgnl::VisitorSignals::ReadyToSelectGoods>().On(this, &VisitorsSelectGoodsController::GoToSelectGoods);
}

void VisitorsSelectGoodsController::GoToSelectGoods(const VisitorPtr& visitor) {
    visitor->RunRoutine(Run(visitor), "SelectGoods");
}

Routine VisitorsSelectGoodsController::Run(VisitorPtr visitor) {
    const auto choice = std::make_shared<Choice>(slotSelectController, visitor->view);
    // A visitor whose item was taken by someone else just before waits where it stopped until another is on show.
    ExhibitionSlotUnitModel* slot = slotSelectController->GetFilledSlotAndMarkBusy();
    while (!slot) {
        co_await Seconds(LookForSlotSeconds);
        slot = slotSelectController->GetFilledSlotAndMarkBusy();
    }
    choice->Claim(slot);

    const Ref<VisitorCharacterView> view = visitor->view;
    const Ref<PathAgent> agent = choice->agent;
    agent->SetDestination(choice->standPoint->position());
    view->SetPathFollowing(true);
    agent->maxSpeed = VisitorSettings::def()->walkingSpeed;
    view->SetWalkingSpeed(1);
    auto& upgradeStart = hub->Get<GCSgnl::ExhibitionStagesSignals::UpgradeStart>();
    auto& upgradeComplete = hub->Get<GCSgnl::ExhibitionStagesSignals::UpgradeComplete>();
    upgradeStart.On(choice, &Choice::OnStageUpgradeStart);
    upgradeComplete.On(choice, &Choice::OnStageUpgradeComplete);

    co_await Until([&] { return !choice->isStageUpgrading && agent->reachedDestination(); });

    view->SetWalkingSpeed(0);
    upgradeStart.Off(choice, &Choice::OnStageUpgradeStart);
    upgradeComplete.Off(choice, &Choice::OnStageUpgradeComplete);
    co_await view
        ->MoveToStandOnPointAndLookAtPosition(choice->standPoint->position(),
                                              choice->slotModel->view->transform()->position(),
                                              StepOntoStandPointSeconds, Ease::Linear)
        .Id(view);

    co_await Until([&] { return choice->slotModel->allowToPickUp; });
    const int price = packPriceCalculator->GetPrice(choice->slotModel);
    choice->isPacking = true;
    packingGoodsAnimationController->Pack(choice->slotModel, visitor, price,
                                          {choice, [choice] { choice->isComplete = true; }});
    co_await Until([&] { return choice->isComplete; });
    hub->Get<IASgnl::VisitorSignals::Operate>().Dispatch(visitor);
}

}
