#pragma once

#include "GameCore.GameScene/Controllers/SceneContext/ExhibitionSlotsSaveDataProvider.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionUnitView.h"
#include "KorvaltCore.Game/Controllers/InitializeInOrderController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/InteractorCharactersCollection.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/InconsistentOpeningUnitsController.h"

namespace GameCore::GameScene {

class ExhibitionFreeCratesController;
class FurniturePresenterDialog;
class PackPriceCalculator;

/// Sells the slots of one tier, in any order. All tiers of an exhibition share one record, so a slot bought on one
/// tier is open at the same place on the others.
class ExhibitionSlotsOpeningController final
    : public InconsistentOpeningUnitsController<ExhibitionSlotUnitView, ExhibitionSlotsUnitView> {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    /// While false, an opened slot shows no dialog and reports its opening as soon as its animation ends.
    bool allowShowPresenter = true;

protected:
    std::string saveKey() const override { return roomExhibitionBaseSaveKey + "SlotsOpening"; }
    std::vector<int> defaultPayedIndexes() const override { return exhibitionUnit->slotsDefaultPayedIndexes(); }
    int priceOffset() const override { return exhibitionUnits->priceOffset(); }
    bool applyIndexToPrice() const override { return false; }
    std::shared_ptr<InconsistentOpeningUnitsSaveData> GetSaveData() override {
        return saveDataProvider->GetOpeningSaveData(saveKey(), defaultPayedIndexes());
    }

    void OnPayAnimationStart(ExhibitionSlotUnitView* slot) override;
    void OnPayAnimationCompleteInternal(ExhibitionSlotUnitView* slot) override;

private:
    static constexpr float SparkleDelay = 0.5f;
    static constexpr float AfterSparkleSeconds = 1;

    void Start() { Validate(false); }
    void Present(FurniturePresenterDialog* dialog, Ref<ExhibitionSlotUnitView> slot);
    void OnPresenterHidden(IUIWindow* window);

    std::string roomExhibitionBaseSaveKey;
    Ref<ExhibitionUnitView> exhibitionUnit;
    Ref<ExhibitionUnitViews> exhibitionUnits;
    Ref<InitializeInOrderController> initializeInOrderController;
    Ref<ExhibitionSlotsSaveDataProvider> saveDataProvider;
    Ref<PackPriceCalculator> packPriceCalculator;
    Ref<ExhibitionFreeCratesController> exhibitionFreeCratesController;
    Ref<InteractorCharactersCollection> interactorCharactersCollection;

    Ref<FurniturePresenterDialog> _presenter;
    Ref<ExhibitionSlotUnitView> _presentedSlot;
};

}
