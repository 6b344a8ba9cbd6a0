#include "GameCore.GameScene/Controllers/ObjectContext/Assistants/AssistantsWorkController.h"

#include "Core/Random.h"
#include "Core/Time.h"
#include "GameCore.GameScene/Controllers/SlotContext/ExhibitionSlotCollectingUnitController.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionStage.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionUnitView.h"
#include "GameCore.GameScene/LevelItems/Products/PackProduct.h"
#include "GameCore.GameScene/Misc/GCSgnl.h"
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/ProductsCarriersController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/InteractorCharactersCollection.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductsController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractSpot.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/ProductStorage.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/ProductStorageLists.h"
#include "KorvaltCore.IdleArcade/LevelItems/Units/WorkSection.h"
#include "KorvaltCore.IdleArcade/Models/InteractorCharacterModel.h"
#include "KorvaltCore.IdleArcade/Settings/ModuleSettings.h"
#include "KorvaltCore.Plugins/Extensions/VectorExtensions.h"
#include "Scene/SceneObject.h"

namespace GameCore::GameScene {

namespace {

/// No farther than this from where it would walk to, an assistant counts as there: a walk of that length starts
/// nothing.
constexpr float OnTheSpotMetres = 0.25f;
/// How long an assistant on a storage's spot waits for a crate, beyond the storage's own fill time, before it steps off
/// and on again; how far it steps, and for how long at most.
constexpr float OnTheSpotPatienceSeconds = 1;
constexpr float StepOffMetres = 1;
constexpr float StepOffSeconds = 2;

float FlatDistance(Vector3 a, Vector3 b) {
    return glm::length(Vector2(a.x - b.x, a.z - b.z));
}

/// Where an assistant stands to take crates: the interact spot of the storage's work section, or the section itself.
Vector3 StandingPoint(const ProductStorageUnitView& storage) {
    const WorkSection* work = storage.workSection();
    if (const auto* spot = work->GetComponentInChildren<InteractSpot>(true)) {
        return spot->transform()->position();
    }
    return work->transform()->position();
}

/// Where an assistant stands to hand a slot its crate: on the slot's crate spot, which takes it. The furniture's own
/// place lies in its row, and an empty one is open ground on the grid, so an assistant led there along the row stands
/// beside the spot for ever with the crate in its hands.
Vector3 DeliveryPoint(const ExhibitionSlotUnitView& slot) {
    const ProductHintSpot* spot = slot.spot();
    return (spot ? spot->transform() : slot.item()->transform())->position();
}

/// How long a character stands on the storage before its first crate comes: the fill of its item, none for an instant
/// one.
float FillSeconds(const ProductStorageUnitView& storage) {
    const InteractItem* item = storage.productStorage()->interactItem();
    if (!item || item->instant()) {
        return 0;
    }
    return item->interactTimeout() > 0 ? item->interactTimeout() : InteractSettings::def()->interactTimeout;
}

int CountFilled(const ExhibitionStage& stage) {
    return static_cast<int>(std::ranges::count_if(
        stage.slots(), [](const Ref<ExhibitionSlotUnitView>& slot) { return slot && slot->model->IsFilled(); }));
}

}

void AssistantsWorkController::Inject(Injector& inject) {
    ControllerInternal::Inject(inject);
    inject(productsController);
    inject(productDataConfig);
    inject(routineRunner);
    inject(exhibitions);
    inject(interactorCharactersCollection);
}

void AssistantsWorkController::Construct() {
    _stages = ToRefs(exhibitions->GetComponentsInChildren<ExhibitionStages>(true));
}

void AssistantsWorkController::Initialize() {
    for (ProductStorage* storage : productsController->GetStoragesById(productDataConfig->id)) {
        if (auto* unit = storage->GetComponent<ProductStorageUnitView>()) {
            _productStorages.emplace_back(unit);
        }
    }
}

void AssistantsWorkController::Run(AssistantCharacterView* assistantView) {
    routineRunner->Run(assistantView, Work(assistantView), "AssistantWork" + assistantView->sceneObject()->name());
}

bool AssistantsWorkController::IsProductStorageValid(const ProductStorageUnitView* storage) {
    return storage && storage->productStorage()->count() > 0;
}

ProductStorageUnitView* AssistantsWorkController::GetProductStorage() const {
    ProductStorageUnitView* fullest = nullptr;
    for (const Ref<ProductStorageUnitView>& storage : _productStorages) {
        if (IsProductStorageValid(storage) &&
            (!fullest || storage->productStorage()->count() > fullest->productStorage()->count())) {
            fullest = storage;
        }
    }
    return fullest;
}

bool AssistantsWorkController::IsSlotValid(const ExhibitionSlotUnitView* slot) {
    // A slot that a free crate is falling into takes nothing else: an assistant bound for it would be left holding
    // the crate.
    return slot && slot->isActive && slot->sceneObject()->activeInHierarchy() && !slot->model->IsFilled() &&
           slot->collectingController && slot->collectingController->allowToCollect;
}

ExhibitionStages* AssistantsWorkController::GetEmptiestStages() const {
    ExhibitionStages* emptiest = nullptr;
    int emptiestFilled = 0;
    for (const Ref<ExhibitionStages>& stages : _stages) {
        const bool hasOpenSlot = std::ranges::any_of(stages->list(), [](const Ref<ExhibitionStage>& stage) {
            return std::ranges::any_of(stage->slots(), [](const auto& slot) { return slot && slot->isActive; });
        });
        if (!hasOpenSlot || !stages->sceneObject()->activeInHierarchy()) {
            continue;
        }
        const auto shown = std::ranges::find_if(stages->list(), [](const Ref<ExhibitionStage>& stage) {
            return stage->sceneObject()->activeInHierarchy();
        });
        // An exhibition with no room for a crate is passed over, however few of its slots are filled: an assistant
        // sent there would stand holding its crates while another exhibition waits for them.
        if (shown == stages->list().end() ||
            std::ranges::none_of((*shown)->slots(), [](const auto& slot) { return IsSlotValid(slot); })) {
            continue;
        }
        const int filled = CountFilled(**shown);
        if (!emptiest || filled < emptiestFilled) {
            emptiest = stages;
            emptiestFilled = filled;
        }
    }
    return emptiest;
}

ExhibitionSlotUnitView* AssistantsWorkController::GetSlot() {
    const ExhibitionStages* emptiest = GetEmptiestStages();
    if (!emptiest) {
        return nullptr;
    }

    _stagesCached.clear();
    for (const Ref<ExhibitionStage>& stage : emptiest->list()) {
        if (stage->sceneObject()->activeInHierarchy()) {
            _stagesCached.push_back(stage);
        }
    }
    const ExhibitionStage* stage = _stagesCached[Random::Range(0, static_cast<int>(_stagesCached.size()))];
    _slotsCached.clear();
    for (const Ref<ExhibitionSlotUnitView>& slot : stage->slots()) {
        if (IsSlotValid(slot)) {
            _slotsCached.push_back(slot);
        }
    }
    return _slotsCached.empty() ? nullptr : _slotsCached[Random::Range(0, static_cast<int>(_slotsCached.size()))];
}

void AssistantsWorkController::SetWalking(AssistantCharacterView& assistantView, bool walking) {
    assistantView.pathAgent()->canMove = walking;
    assistantView.Moving(walking ? 1.0f : 0.0f);
    if (walking) {
        assistantView.StartMoving();
    } else {
        assistantView.StopMoving();
    }
}

Routine AssistantsWorkController::Work(Ref<AssistantCharacterView> assistantView) {
    assistantView->pathAgent()->maxSpeed = VisitorSettings::def()->walkingSpeed;
    co_await NextFrame();

    ProductsCarriersController& carriers =
        *interactorCharactersCollection->GetModel(assistantView)->productsCarriersController;
    carriers.allowDispatchMax = false; // full hands are no news from an assistant
    // Its hands could hold any of the store's crates, and the storages of other rooms lie on its ways: crates taken
    // there fit none of its room's slots, and it would carry them about for ever.
    carriers.takenFromStorages = {productDataConfig};
    // No crate in an assistant's hands is an obstacle for whoever walks into it: each is switched off as it comes, not
    // only the one on top, or the player is caught in the panels of the stack.
    carriers.onChange.On(assistantView.get(), [this, &carriers] {
        if (const ProductsCarrier* hands = carriers.GetCarrier(productDataConfig)) {
            for (const auto& product : hands->products()) {
                if (auto* pack = dynamic_cast<PackProduct*>(product.get())) {
                    pack->SetEnableColliders(false);
                }
            }
        }
    });

    while (true) {
        if (carriers.CountAll() <= 0) {
            co_await MoveToStorage(assistantView);
        } else {
            co_await MoveToSlot(assistantView);
        }
        co_await Seconds(ChooseAgainSeconds);
    }
}

Routine AssistantsWorkController::MoveToStorage(Ref<AssistantCharacterView> assistantView) {
    const Ref<ProductStorageUnitView> storage = GetProductStorage();
    if (!IsProductStorageValid(storage)) {
        co_return;
    }
    const Vector3 standingPoint = StandingPoint(*storage);
    PathAgent& agent = *assistantView->pathAgent();
    if (FlatDistance(standingPoint, assistantView->transform()->position()) <= OnTheSpotMetres) {
        // One that stands on the spot already is given crates by the take-out under way, which a walk would stop; and a
        // step that short is no walk, so its stop would start none. Only when crates lie ready and none has come for a
        // while does it step off, to walk onto the spot again.
        const ProductsCarriersController& carriers =
            *interactorCharactersCollection->GetModel(assistantView)->productsCarriersController;
        const float patience = FillSeconds(*storage) + OnTheSpotPatienceSeconds;
        for (float waited = 0; waited < patience; waited += Time::deltaTime()) {
            if (carriers.CountAll() > 0 || !IsProductStorageValid(storage)) {
                co_return;
            }
            co_await NextFrame();
        }
        if (!storage->productStorage()->Has()) {
            co_return; // its crate is still falling in
        }
        const Vector3 out =
            Math::Normalized(VectorExtensions::SetY(standingPoint - storage->transform()->position(), 0));
        agent.SetDestination(standingPoint + (out == Vectors::Zero ? Vectors::Back : out) * StepOffMetres);
        SetWalking(*assistantView, true);
        co_await NextFrame();
        for (float walked = 0; walked < StepOffSeconds && !agent.reachedDestination(); walked += Time::deltaTime()) {
            co_await NextFrame();
        }
    }
    agent.SetDestination(standingPoint);
    SetWalking(*assistantView, true);
    co_await NextFrame();
    while (IsProductStorageValid(storage) && !agent.reachedDestination()) {
        co_await NextFrame();
    }
    // Standing still on the spot, it is given the crates as the player is.
    SetWalking(*assistantView, false);
}

Routine AssistantsWorkController::MoveToSlot(Ref<AssistantCharacterView> assistantView) {
    Ref<ExhibitionSlotUnitView> slot = GetSlot();
    if (!IsSlotValid(slot)) {
        co_return;
    }
    const auto errand = std::make_shared<Errand>(Errand{.slot = std::move(slot)});
    PathAgent& agent = *assistantView->pathAgent();
    agent.SetDestination(DeliveryPoint(*errand->slot));
    SetWalking(*assistantView, true);

    const Ref<AssistantCharacterView> view = assistantView;
    const auto onUpgradeStart = hub->Get<GCSgnl::ExhibitionStagesSignals::UpgradeStart>().On(
        assistantView.get(), [errand, view](ExhibitionStage* previous, ExhibitionStage* current) {
            const auto& slots = previous->slots();
            const auto held = std::ranges::find_if(
                slots, [&](const Ref<ExhibitionSlotUnitView>& slot) { return slot.get() == errand->slot.get(); });
            if (held == slots.end() || !view) {
                return;
            }
            errand->upgrading = true;
            view->pathAgent()->canMove = false;
            view->Moving(0);
            const auto index = held - slots.begin();
            errand->slot = index < std::ssize(current->slots()) ? current->slots()[index] : nullptr;
            if (errand->slot) {
                view->pathAgent()->SetDestination(DeliveryPoint(*errand->slot));
            }
        });
    const auto onUpgradeComplete = hub->Get<GCSgnl::ExhibitionStagesSignals::UpgradeComplete>().On(
        assistantView.get(), [errand, view](ExhibitionStage* /*previous*/, ExhibitionStage* /*current*/) {
            if (errand->upgrading && view) {
                errand->upgrading = false;
                view->pathAgent()->canMove = true;
                view->Moving(1);
            }
        });

    co_await NextFrame();
    while (errand->upgrading || (IsSlotValid(errand->slot) && !agent.reachedDestination())) {
        co_await NextFrame();
    }
    onUpgradeStart->Off();
    onUpgradeComplete->Off();
    // Standing still at the slot, its crate spot takes the crate.
    SetWalking(*assistantView, false);
}

}
