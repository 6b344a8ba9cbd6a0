/*
 * Declares a room opening spot whose condition compares a count held in a save property with a
 * required amount.
 */
#pragma once

#include "KorvaltCore.Game/API/ICheatPanelGUI.h"
#include "KorvaltCore.Game/SaveProperties/SaveProperty.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/RoomOpeningSpot.h"
#include "Rendering/WorldText.h"

namespace KorvaltCore::IdleArcade {

class RoomsSaveData;

/// Unlocks once visitors have accepted enough products.
class ProcessedVisitorsRoomOpeningSpot final : public RoomOpeningSpot {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

    void Init(RoomsSaveData* saveData) override;
    void PlayAttractAnimation() override;

    // False while the save property has not been created. The bound is inclusive: with
    // _amountToOpen at 10, a count of 9 gives false and 10 gives true.
    bool reachedNeededAmount() { return _processed && _processed->value() >= _amountToOpen; }
    void OnProcessed();

private:
    void ValidateInternal(bool animate) override;
    void SetProcessed(int count);
    void DrawCheats(float width);

    Ref<ICheatPanelGUI> cheatPanelGUI;

    int _amountToOpen = 0;
    Ref<WorldText> _txtProcessedAmount;
    std::optional<TheSaveProperty<int>> _processed;
    bool _opening = false;
};

}
