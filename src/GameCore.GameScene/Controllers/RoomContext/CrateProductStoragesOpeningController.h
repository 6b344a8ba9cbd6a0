/*
 * Opens a room's row of crate storages and limits its stock to what the room can use. Start finds
 * the exhibitions controller with the row's room id, collects its slot models and, while no slot
 * is active, hides the row with a payed amount of -1. Pay animations that complete afterwards lead
 * to OnSomethingOpened, which lays the row out, behind a camera presentation where possible. Apart
 * from that, InstallFullRule gives the row's limited storages a callback into IsMax, which weighs
 * the crates of the whole row against the empty open slots.
 */
#pragma once

#include "GameCore.GameScene/Controllers/RoomContext/ExhibitionsOpeningController.h"
#include "GameCore.GameScene/Controllers/SceneContext/ActionAttentionAnimationController.h"
#include "GameCore.GameScene/Controllers/SceneContext/ExhibitionSlotModelCreator.h"
#include "GameCore.GameScene/Controllers/StageContext/ExhibitionSlotsOpeningController.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionStage.h"
#include "GameCore.GameScene/LevelItems/Storages/GCProductStorageUnitViews.h"
#include "GameCore.GameScene/Models/GCFacadeModel.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/SequentialOpeningUnitsController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/AutoSpawnerToLimitedProductStorage.h"
#include "KorvaltCore.IdleArcade/LevelItems/Storages/LimitedProductStorage.h"

namespace GameCore::GameScene {

/// What the rows of every room share: they stay hidden until their room has an open slot, and their spawners make no
/// more crates than the room's empty open slots can take.
class CrateProductStoragesOpeningControllerBase {
public:
    /// More than this many crates make a storage full whatever the slots want.
    static constexpr int MostCrates = 3;
    static constexpr int StartOrder = 250;
    static constexpr int PresentationDelayMs = 100;
    static constexpr float PresentationCameraDistance = 15;
};

// T is the room's collection of storage units. The code here needs it to be iterable and to offer
// roomAffiliation, saveKeyPrefix, vCam and name.
template <class T>
class CrateProductStoragesOpeningController : public SequentialOpeningUnitsController<ProductStorageUnitView, T>,
                                              public CrateProductStoragesOpeningControllerBase {
public:
    void Inject(Injector& inject) override {
        SequentialOpeningUnitsController<ProductStorageUnitView, T>::Inject(inject);
        inject(collectionsModel);
        inject(slotModelCreator);
        inject(initializeInOrderController);
        inject.Optional(actionAttentionAnimationController);
    }

    void Construct() override {
        SequentialOpeningUnitsController<ProductStorageUnitView, T>::Construct();
        // The lookup in Start reads a list that the exhibitions controllers join in their own
        // Construct, so it is put off to the ordered start instead of being done here.
        initializeInOrderController->Add({this, &CrateProductStoragesOpeningController::Start}, StartOrder);
    }

    /// The store's full rule for the row's storages.
    bool IsMax(LimitedProductStorage* storage) const;
    /// Opened slots on the shown tiers of the room's opened exhibitions.
    int CountSlotActive() const;
    // False only from a Start that found no active slot until the first opening. A row without an
    // exhibitions controller is hidden too, yet reports true.
    bool revealed() const { return _revealed; }

protected:
    // The suffix tells the rooms' rows apart; changing one changes the key its row is saved under.
    std::string saveKey() const override { return this->units->saveKeyPrefix() + saveKeySuffix(); }
    virtual std::string saveKeySuffix() const = 0;

private:
    void Start();
    void OnSomethingOpened();
    /// Makes the store's full rule the rule of every storage of the row.
    void InstallFullRule();

    Ref<CollectionsModel> collectionsModel;
    Ref<ExhibitionSlotModelCreator> slotModelCreator;
    Ref<InitializeInOrderController> initializeInOrderController;
    Ref<ActionAttentionAnimationController> actionAttentionAnimationController;

    // Null until Start finds the room's controller, and it stays null if there is none.
    Ref<ExhibitionsOpeningController> _exhibitionsOpeningController;
    std::vector<Ref<LimitedProductStorage>> _storages;
    std::vector<Ref<AutoSpawnerToLimitedProductStorage>> _storageSpawners;
    std::vector<ExhibitionSlotModelPtr> _allSlots; // every tier, hidden ones included
    bool _revealed = true;
};

class LivingRoomCrateProductStoragesOpeningController final
    : public CrateProductStoragesOpeningController<LivingRoomCrateProductStorageUnitViews> {
public:
    void Inject(Injector& inject) override;

private:
    /// Lets the tutorial reach this row.
    void AssignToFacade(GCFacadeModel* facade) { facade->livingRoomCrateProductStoragesOpeningController = this; }
    std::string saveKeySuffix() const override { return "LivingRoomProductStorageUnits"; }
};

// Like the office and kids rows, this one overrides the price offset and the default payed amount,
// which the living room's row inherits.
class BedroomCrateProductStoragesOpeningController final
    : public CrateProductStoragesOpeningController<BedroomProductStorageUnitViews> {
    std::string saveKeySuffix() const override { return "BedroomProductStorageUnits"; }
    int priceOffset() const override { return 1; }
    int defaultPayedAmount() const override { return 0; }
};

class OfficeRoomCrateProductStoragesOpeningController final
    : public CrateProductStoragesOpeningController<OfficeProductStorageUnitViews> {
    std::string saveKeySuffix() const override { return "OfficeRoomProductStorageUnits"; }
    int priceOffset() const override { return 2; }
    int defaultPayedAmount() const override { return 0; }
};

class KidsRoomCrateProductStoragesOpeningController final
    : public CrateProductStoragesOpeningController<KidsProductStorageUnitViews> {
    std::string saveKeySuffix() const override { return "KidsProductStorageUnits"; }
    int priceOffset() const override { return 3; }
    int defaultPayedAmount() const override { return 0; }
};

// Links the row to its room's exhibitions, and has to do so before anything counts slots.
template <class T>
void CrateProductStoragesOpeningController<T>::Start() {
    const RoomDataConfig* affiliation = this->units->roomAffiliation();
    for (ExhibitionsOpeningController* controller : collectionsModel->exhibitionsOpeningControllers) {
        if (controller && affiliation && controller->room()->id() == affiliation->id) {
            _exhibitionsOpeningController = controller;
            break;
        }
    }
    if (!_exhibitionsOpeningController) {
        // A row for a room that this store does not have yet: it stays hidden, and its spawners never start.
        Log::Info("No exhibitions serve the storages of \"{}\" yet.", this->units->name());
        this->SetPayedAmount(-1, false, false, false);
        // With _allSlots still empty, demand is 0 and no supply is below it, so IsMax answers true
        // for every storage of this row.
        InstallFullRule();
        return;
    }

    for (const ExhibitionUnitView* exhibition : *_exhibitionsOpeningController->units) {
        for (const ExhibitionStage* stage : *exhibition->stages()) {
            for (ExhibitionSlotUnitView* slot : stage->slots()) {
                // Models of hidden tiers are collected as well, so a tier swap needs no new list:
                // IsMax checks which slots are in sight each time it is asked.
                _allSlots.push_back(slotModelCreator->GetModel(slot));
            }
        }
    }

    if (CountSlotActive() == 0) {
        _revealed = false;
        this->SetPayedAmount(-1, false, false, false);
        // Whichever exhibition of the room opens its first slot reveals the row, once.
        const auto reveal = [this](auto& signal) {
            signal.On(this, &CrateProductStoragesOpeningController::OnSomethingOpened)
                ->OffWhen([this] { return _revealed; }, true);
        };
        reveal(_exhibitionsOpeningController->onPayAnimationComplete);
        for (const ExhibitionUnitView* exhibition : *_exhibitionsOpeningController->units) {
            for (const ExhibitionStage* stage : *exhibition->stages()) {
                // A tier without slots has no front to read, and a first slot without an opening
                // controller has no signal to wait for; both are passed over.
                if (!stage->slots().empty() && stage->slots().front()->openingController) {
                    reveal(stage->slots().front()->openingController->onPayAnimationComplete);
                }
            }
        }
    }

    InstallFullRule();
}

template <class T>
void CrateProductStoragesOpeningController<T>::InstallFullRule() {
    for (const ProductStorageUnitView* unit : *this->units) {
        // A storage of another kind keeps its own rule, and its crates don't count towards the
        // row's supply.
        auto* storage = dynamic_cast<LimitedProductStorage*>(unit->productStorage());
        if (!storage) {
            continue;
        }
        // The callback holds a bare pointer to this controller, so it may be called only while the
        // controller lives.
        storage->IsMaxGetter = [this](LimitedProductStorage* full) { return IsMax(full); };
        _storages.emplace_back(storage);
        // A storage without a spawner still gets the rule and still counts in the supply.
        if (auto* spawner = storage->template GetComponent<AutoSpawnerToLimitedProductStorage>()) {
            _storageSpawners.emplace_back(spawner);
        }
    }
}

template <class T>
void CrateProductStoragesOpeningController<T>::OnSomethingOpened() {
    // A signal that comes while no slot counts as active leaves the row hidden and _revealed
    // false, so a later one can still reveal it.
    if (_revealed || CountSlotActive() == 0) {
        return;
    }
    // Set before the presentation starts, so that another opening during the animation returns at
    // the check above and starts no second one.
    _revealed = true;
    // A camera shows the row's first storage growing in, and the row is laid out once the camera is there: the row's
    // own camera, or one at a distance where the row has none.
    const auto first = this->units->begin();
    if (!actionAttentionAnimationController || first == this->units->end()) {
        // With no animation controller injected, or no first storage to show, the row is laid out
        // at once.
        this->Validate(false);
        return;
    }
    Transform* storage = (*first)->transform();
    const Callback<> layOut{this, [this] { this->Validate(false); }};
    if (VirtualCamera* camera = this->units->vCam()) {
        actionAttentionAnimationController->AnimateScaleUpAndPulse(storage, camera, layOut, {}, {},
                                                                   PresentationDelayMs);
    } else {
        actionAttentionAnimationController->AnimateScaleUpAndPulse(storage, PresentationCameraDistance, layOut, {}, {},
                                                                   PresentationDelayMs);
    }
}

template <class T>
int CrateProductStoragesOpeningController<T>::CountSlotActive() const {
    // Callers need _exhibitionsOpeningController set; Start asks only after its lookup succeeded.
    int count = 0;
    for (const ExhibitionUnitView* exhibition : *_exhibitionsOpeningController->units) {
        if (!exhibition->isActive) {
            continue;
        }
        for (const ExhibitionStage* stage : *exhibition->stages()) {
            // This looks at the tier's own switch, not at its parents, whereas IsMax wants the
            // slot active in the whole hierarchy, so the two can count differently.
            if (stage->sceneObject()->activeSelf()) {
                count += static_cast<int>(
                    std::ranges::count_if(stage->slots(), [](const auto& slot) { return slot->isActive; }));
            }
        }
    }
    return count;
}

template <class T>
bool CrateProductStoragesOpeningController<T>::IsMax(LimitedProductStorage* storage) const {
    // Three crates pass this check and go on to the comparison with demand; a fourth makes the
    // storage full.
    if (storage->count() > MostCrates) {
        return true;
    }
    int supply = 0;
    for (const LimitedProductStorage* each : _storages) {
        supply += each->count();
    }
    // Crates being prepared count as supply, or several spawners would each start one for the same
    // slot. With 4 empty open slots, 2 crates stored and 1 spawner preparing, supply is 3 and the
    // row may make more; one more preparing makes it 4, and every storage is full.
    supply += static_cast<int>(
        std::ranges::count_if(_storageSpawners, [](const auto& spawner) { return spawner->preparingToSpawn; }));
    const auto demand = std::ranges::count_if(_allSlots, [](const ExhibitionSlotModelPtr& slot) {
        return slot->view->sceneObject()->activeInHierarchy() && slot->view->isActive && !slot->IsFilled();
    });
    // Equality counts as full, so a room with no empty open slot gets no crates even when the row
    // is bare.
    return supply >= demand;
}

}
