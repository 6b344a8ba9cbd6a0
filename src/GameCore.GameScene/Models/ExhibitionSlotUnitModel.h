#pragma once

#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Models/CoreModel.h"

namespace GameCore::GameScene {

class ExhibitionSlotUnitView;

/// How visitors, assistants and storages see one slot, whichever tier it is on.
class ExhibitionSlotUnitModel final : public CoreModel {
public:
    using FillCheck = std::function<bool(ExhibitionSlotUnitView*)>;
    using FillTimeGetter = std::function<float(ExhibitionSlotUnitView*)>;

    explicit ExhibitionSlotUnitModel(ExhibitionSlotUnitView* view);

    /// False while no check is installed.
    bool IsFilled() const { return _fillCheck && _fillCheck(view); }
    /// The game time at which the slot last filled in this scene, in seconds; -1 while none is installed.
    float GetFillTime() const { return _fillTimeGetter ? _fillTimeGetter(view) : -1.0f; }
    void SetFillCheckFunc(FillCheck check) { _fillCheck = std::move(check); }
    void SetFillTimeGetFunc(FillTimeGetter getter) { _fillTimeGetter = std::move(getter); }

    Ref<ExhibitionSlotUnitView> view;
    /// The index of the slot's room in the scene's rooms list.
    int roomIndex = -1;
    /// The index of the slot's tier in its exhibition.
    int stageIndex = -1;
    /// While false, no visitor chooses the slot, and one standing at it waits before taking the item.
    bool allowToPickUp = true;

private:
    FillCheck _fillCheck;
    FillTimeGetter _fillTimeGetter;
};

using ExhibitionSlotModelPtr = std::shared_ptr<ExhibitionSlotUnitModel>;

}
