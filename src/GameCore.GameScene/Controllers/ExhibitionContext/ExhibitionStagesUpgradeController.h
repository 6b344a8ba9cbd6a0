#pragma once

#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionStage.h"
#include "KorvaltCore.Game/Controllers/InitializeInOrderController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/GridGraphsController.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/UpgradePayingController.h"

namespace GameCore::GameScene {

class ActionAttentionAnimationController;

class ExhibitionSlotUnitView;

/// Sells an exhibition's next tier once every slot of the shown one is open, and swaps the tiers when it is bought. Its
/// level is the index of the tier shown.
class ExhibitionStagesUpgradeController final : public UpgradePayingController {
public:
    void Inject(Injector& inject) override;
    void Construct() override;
    /// The layout waits for the ordered start.
    void Initialize() override {}

    /// Whether the upgrade spot may show: every slot of the shown tier is open and a tier is left to buy.
    bool IsShouldBeActive() const;
    int GetActiveSlotsCount() const;
    ExhibitionStage* currentStage() const;

    /// Previous tier, new tier.
    TheSignal<ExhibitionStage*, ExhibitionStage*> onUpgradeStart;
    TheSignal<ExhibitionStage*, ExhibitionStage*> onUpgradeComplete;

protected:
    int maxLevel() const override { return stages->Count() - 1; }
    std::string saveKey() const override { return roomExhibitionBaseSaveKey + "StagesUpgrade"; }
    void ValidateInternal(bool animateRequest) override;
    void Next() override;
    void ReachedMax() override;
    std::optional<int> TryGetPayed(const PaySection* section) const override;

private:
    /// The store's exhibitions have three tiers, so the spot shows on the first two; one with fewer tiers stops
    /// selling at its last.
    static constexpr int LastUpgradableRate = 2;
    int lastUpgradableRate() const { return std::min(LastUpgradableRate, maxLevel()); }
    static constexpr float ScaleSeconds = 0.5f;
    static constexpr float PresentationCameraDistance = 15;
    static constexpr int PresentationDelayMs = 100;

    void Start();
    void OnSlotOpened(ExhibitionSlotUnitView* slot);
    void ValidatePaySection();
    void AppearPaySection();
    void Appear();
    void OnSwapComplete(Ref<ExhibitionStage> previous, Ref<ExhibitionStage> current);

    Ref<ExhibitionStages> stages;
    Ref<GridGraphsController> gridGraphsController;
    Ref<ActionAttentionAnimationController> actionAttentionAnimationController;
    Ref<InitializeInOrderController> initializeInOrderController;
    std::string roomExhibitionBaseSaveKey;
};

}
