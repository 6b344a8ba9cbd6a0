#pragma once

#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionStage.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionUnitView.h"
#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Controllers/InitializeInOrderController.h"
#include "KorvaltCore.Game/Controllers/VfxStack.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/InteractorCharactersCollection.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/ProductSpawnController.h"
#include "Tweening/Tween.h"

namespace GameCore::GameScene {

class ActionAttentionAnimationController;
class ExhibitionSlotUnitView;
class ExhibitionStagesUpgradeController;
class PackProduct;

/// Drops crates from above into an exhibition's slots for free, and makes the slots sparkle: once when the first
/// tier's last slot is opened, and after every tier upgrade. A camera of the exhibition's own frames the drop, and no
/// visitor takes from the tier until a while after it.
class ExhibitionFreeCratesController final : public CoreController {
public:
    /// Between the turns of two slots in the drop.
    static constexpr float TurnSeconds = 0.2f;
    /// The camera stays this long on the sparkling tier before the main camera comes back.
    static constexpr float LingerSeconds = 2.5f;
    /// Visitors keep off the tier for this long after the camera has left it.
    static constexpr float HoldPickUpSeconds = 5;

    void Inject(Injector& inject) override;
    void Construct() override;

    /// The first tier is shown and every one of its slots is open.
    bool IsShouldBeSpawnedOnSlotPayed() const;
    /// Presents the exhibition and drops a crate into every opened, empty slot of the shown tier.
    void SpawnCrates();
    /// Appends a crate's fall into the slot to the sequence, or to one of its own. The slot takes no other crate
    /// meanwhile; should it be filled all the same, the crate goes back to the pool. A player who stands where the
    /// furniture will be, as after paying for the slot, steps onto the slot's crate spot first.
    PackProduct* SpawnPack(ExhibitionSlotUnitView* slot, Sequence sequence = Sequence::Create());
    /// On the slot's furniture, over the first box collider of its item.
    void PlaySparkleVfx(ExhibitionSlotUnitView* slot);

private:
    static constexpr float DropHeight = 1.5f;
    static constexpr float DropSeconds = 0.5f;
    static constexpr float AfterDropSeconds = 0.5f;
    /// A filled slot waits as long as a crate would take to land before it sparkles.
    static constexpr float FilledWaitSeconds = 1;
    static constexpr int StartOrder = 100;
    static constexpr int PresentationDelayMs = 100;
    static constexpr int FirstOfListeners = 1000;
    static constexpr float StepAsideSeconds = 0.3f;
    /// About a character's radius: closer than this to the furniture's box counts as standing in it.
    static constexpr float StepAsideMargin = 0.4f;

    void Start();
    void OnFirstTierSlotOpened();
    /// Runs once the camera shows the exhibition; without a camera, right away and without presentation.
    void Drop(bool presented);
    void Land(Ref<ExhibitionSlotUnitView> slot, Ref<PackProduct> pack);
    void StepPlayerOffSlot(ExhibitionSlotUnitView* slot);

    Ref<ExhibitionUnitView> exhibitionUnitView;
    Ref<ExhibitionStages> stages;
    Ref<InitializeInOrderController> initializeInOrderController;
    Ref<ActionAttentionAnimationController> actionAttentionAnimationController;
    Ref<ExhibitionStagesUpgradeController> stagesUpgradeController;
    Ref<VfxStack> vfxStack;
    Ref<ProductSpawnController> productSpawnController;
    Ref<InteractorCharactersCollection> interactorCharactersCollection;
};

}
