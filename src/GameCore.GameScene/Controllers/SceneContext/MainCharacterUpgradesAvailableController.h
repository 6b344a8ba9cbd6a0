#pragma once

#include "GameCore.GameScene/Controllers/UpgradeSpotRevealController.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"
#include "KorvaltCore.Game/Controllers/UpgradesAvailabilityWatchController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/Room.h"
#include "KorvaltCore.IdleArcade/LevelItems/Upgrades/UpgradesInteractItem.h"

namespace GameCore::GameScene {

/// Keeps the player's upgrades spot out of sight until the first exhibition has more than three open slots, presents
/// it then, and has it beckon whenever one of its upgrades can be bought.
class MainCharacterUpgradesAvailableController final : public UpgradeSpotRevealController {
public:
    /// Open slots on the first tier of the first exhibition beyond which the spot shows.
    static constexpr int SlotsToShow = 3;

    void Inject(Injector& inject) override;
    void Construct() override;

    void ValidateAttract();

private:
    void Start() override;
    Component* spotView() const override { return upgradesInteractItem; }
    bool IsEnoughOpen() const override;

    Ref<UpgradesInteractItem> upgradesInteractItem;
    Ref<RoomsList> rooms;
    Ref<UpgradesAvailabilityWatchController> upgradesAvailabilityWatchController;

    std::vector<Ref<ExhibitionSlotUnitView>> _slots; // of the first tier of the first exhibition of the first room
};

}
