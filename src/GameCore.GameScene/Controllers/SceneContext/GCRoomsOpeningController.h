#pragma once

#include "GameCore.GameScene/Controllers/SceneContext/ActionAttentionAnimationController.h"
#include "GameCore.GameScene/Module.h"
#include "KorvaltCore.Game/Controllers/InitializeInOrderController.h"
#include "KorvaltCore.IdleArcade/Controllers/VariousContext/SequentialOpeningUnitsController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/Room.h"

namespace GameCore::GameScene {

/// Opens the store's rooms one after another: a room is for sale once the room before it shows enough opened slots,
/// and the last open room is the level's stage.
class GCRoomsOpeningController final : public SequentialOpeningUnitsController<Room, RoomsList> {
public:
    /// After the services of the default order have started.
    static constexpr int ExecutionOrder = 1000;
    static constexpr int StartOrder = 300;
    /// Opened slots on the shown tiers of the room before that make the next room unlockable.
    static constexpr int SlotsToUnlockNext = 8;
    static constexpr float UnlockCameraDistance = 20;
    static constexpr int UnlockStartDelay = 100;

    void Inject(Injector& inject) override;
    void Construct() override;

    /// Opened slots on the shown tier of each of the room's exhibitions.
    static int CountOpenedShownSlots(const Room& room);

protected:
    std::string saveKey() const override { return "RoomsOpening"; }
    bool IsUnitUnlockedAdditionalCheck(Room* room) override;
    /// The paid room becomes the level's stage, and is reported as reached.
    void OnPayed(PaySection* section) override;
    /// The room's pay spot opens as confetti bursts over it.
    void OnUnlockAnimate(Room* room, Callback<> completeCallback) override;

private:
    void Start();
    /// The last room in list order that is open, or null.
    Room* LastActiveRoom() const;

    Ref<InitializeInOrderController> initializeInOrderController;
    Ref<ActionAttentionAnimationController> actionAttentionAnimationController; // none in a scene without its cameras
};

}
