#pragma once

#include "GameCore.GameScene/Controllers/SceneContext/ActionAttentionAnimationController.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionUnitView.h"
#include "GameCore.GameScene/LevelItems/Rooms/RoomFacades.h"
#include "KorvaltCore.Game/Controllers/InitializeInOrderController.h"
#include "KorvaltCore.IdleArcade/LevelItems/Upgrades/UpgradeSpotView.h"

namespace GameCore::GameScene {

/// Keeps a storage row's upgrade spot out of sight until its rooms have more than one open exhibition, and presents
/// it then.
class StorageUpgradeAvailableController final : public ControllerInternal {
public:
    static constexpr int StartOrder = 1000;
    /// Open exhibitions in the sector beyond which the spot shows.
    static constexpr int ExhibitionsToShow = 1;
    static constexpr float CameraDistance = 12;
    static constexpr int StartDelay = 100;

    void Inject(Injector& inject) override;
    void Construct() override;

    void Validate(bool animate);

private:
    void Start();
    SceneObject* spot() const { return upgradeSpotView->sceneObject(); }

    Ref<UpgradeSpotView> upgradeSpotView;
    Ref<RoomsSector> roomsSector;
    Ref<InitializeInOrderController> initializeInOrderController;
    Ref<ActionAttentionAnimationController> actionAttentionAnimationController;

    std::vector<Ref<ExhibitionUnitView>> _exhibitions; // under the sector's rooms, inactive ones included
    bool _presenting = false;                          // asked for once; the spot comes out with it
};

}
