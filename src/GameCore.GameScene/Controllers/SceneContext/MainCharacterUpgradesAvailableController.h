#pragma once

#include "GameCore.GameScene/Controllers/SceneContext/ActionAttentionAnimationController.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"
#include "KorvaltCore.Game/Controllers/InitializeInOrderController.h"
#include "KorvaltCore.Game/Controllers/UpgradesAvailabilityWatchController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/Room.h"
#include "KorvaltCore.IdleArcade/LevelItems/Upgrades/UpgradesInteractItem.h"

namespace GameCore::GameScene {

/// Keeps the player's upgrades spot out of sight until the first exhibition has more than three open slots, presents
/// it then, and has it beckon whenever one of its upgrades can be bought.
class MainCharacterUpgradesAvailableController final : public ControllerInternal {
public:
    static constexpr int StartOrder = 1000;
    /// Open slots on the first tier of the first exhibition beyond which the spot shows.
    static constexpr int SlotsToShow = 3;
    static constexpr float CameraDistance = 12;
    static constexpr int StartDelay = 100;

    void Inject(Injector& inject) override;
    void Construct() override;

    void Validate(bool animate);
    void ValidateAttract();

private:
    void Start();
    SceneObject* spot() const { return upgradesInteractItem->sceneObject(); }

    Ref<InitializeInOrderController> initializeInOrderController;
    Ref<ActionAttentionAnimationController> actionAttentionAnimationController;
    Ref<UpgradesInteractItem> upgradesInteractItem;
    Ref<RoomsList> rooms;
    Ref<UpgradesAvailabilityWatchController> upgradesAvailabilityWatchController;

    std::vector<Ref<ExhibitionSlotUnitView>> _slots; // of the first tier of the first exhibition of the first room
    bool _presenting = false;                        // asked for once; the spot comes out with it
};

}
