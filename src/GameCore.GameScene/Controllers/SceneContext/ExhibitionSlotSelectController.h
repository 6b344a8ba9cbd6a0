#pragma once

#include "GameCore.GameScene/Models/ExhibitionSlotUnitModel.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.IdleArcade/API/VisitorInterfaces.h"

namespace KorvaltCore::IdleArcade {
class RoomsList;
}

namespace GameCore::GameScene {

class CashierDeskView;
class CollectionsModel;
class ExhibitionStage;

/// Which slots a visitor may choose, which are claimed, and how many visitors the store lets in.
class ExhibitionSlotSelectController final : public Implements<ControllerInternal, IVisitorSpawnAmountProvider> {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    /// Shown, filled, released, on show long enough and not claimed.
    bool IsSlotMeetsSelectConditions(const ExhibitionSlotUnitModel* slot) const;
    /// How long a freshly filled item stays on show before a visitor may take it, in seconds.
    float GetSlotHoldTime(const ExhibitionSlotUnitModel* slot) const;
    /// Over every tier, hidden ones included.
    int GetPayedSlotsCount() const;
    static int GetPayedSlotsCountOnStage(const ExhibitionStage* stage);

    /// A random selectable slot, now claimed; null when there is none.
    ExhibitionSlotUnitModel* GetFilledSlotAndMarkBusy();
    /// A slot may be claimed more than once; each unmarking takes back one claim.
    void MarkAsBusySlot(ExhibitionSlotUnitModel* slot);
    void UnmarkAsBusySlot(ExhibitionSlotUnitModel* slot);
    bool IsThereSlotThatCanBeSelected() const;

    /// The most visitors that may wait in the store at once; none while no room is open.
    int GetVisitorsSpawnMaxAmount() override;

private:
    void OnSlotSetFill(ExhibitionSlotUnitModel* slot, bool filled);

    Ref<CollectionsModel> collections;
    Ref<RoomsList> rooms;
    Ref<CashierDeskView> cashierDeskView;

    std::vector<ExhibitionSlotUnitModel*> _cachedList;
    std::vector<Ref<ExhibitionSlotUnitModel>> _busySlots;
    int _maxPointAtCashierDesk = 0;
};

}
