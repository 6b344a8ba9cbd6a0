#pragma once

#include "GameCore.GameScene/Controllers/UpgradeSpotRevealController.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionUnitView.h"
#include "GameCore.GameScene/LevelItems/Rooms/RoomFacades.h"
#include "KorvaltCore.IdleArcade/LevelItems/Upgrades/UpgradeSpotView.h"

namespace GameCore::GameScene {

/// Keeps a storage row's upgrade spot out of sight until its rooms have more than one open exhibition, and presents
/// it then.
class StorageUpgradeAvailableController final : public UpgradeSpotRevealController {
public:
    /// Open exhibitions in the sector beyond which the spot shows.
    static constexpr int ExhibitionsToShow = 1;

    void Inject(Injector& inject) override;
    void Construct() override;

private:
    void Start() override;
    Component* spotView() const override { return upgradeSpotView; }
    bool IsEnoughOpen() const override;

    Ref<UpgradeSpotView> upgradeSpotView;
    Ref<RoomsSector> roomsSector;

    std::vector<Ref<ExhibitionUnitView>> _exhibitions; // under the sector's rooms, inactive ones included
};

}
