#pragma once

#include "GameCore.GameScene/Controllers/SceneContext/ExhibitionSlotsSaveDataProvider.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionStage.h"

namespace GameCore::GameScene {

class ExhibitionSlotUnitView;

/// Knows which slots of one exhibition hold furniture, and since when, and reports every change on the hub.
class ExhibitionSlotsFillingController final : public Implements<ControllerInternal, IInitializable> {
public:
    void Inject(Injector& inject) override;
    void Construct() override;
    /// Gives every slot's model its fill check and fill time.
    void Initialize() override;

    /// The slot's index in the first tier that lists it; -1 if none does.
    int GetSlotIndex(const ExhibitionSlotUnitView* slot) const;
    bool IsSlotFilled(const ExhibitionSlotUnitView* slot) const;
    /// Saved at once.
    void SetSlotFilled(ExhibitionSlotUnitView* slot, bool value);
    /// The game time of the filling in this scene, in seconds; -1 if it did not fill since the scene started.
    float GetSlotFillTime(const ExhibitionSlotUnitView* slot) const;

    std::shared_ptr<SlotsFillingSaveData> saveData;

private:
    Ref<ExhibitionStages> stages;
    Ref<ExhibitionSlotsSaveDataProvider> saveDataProvider;
    std::string roomExhibitionBaseSaveKey;

    std::map<int, float> _fillTime; // by slot index
};

}
