#pragma once

#include "Injection/Container.h"
#include "KorvaltCore.Game/Configs/UpgradePropertyDataConfig.h"
#include "KorvaltCore.Game/Controllers/UpgradesController.h"
#include "KorvaltCore.Game/Core/CoreBehaviour.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.Game/Models/UpgradePropertyModel.h"
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/RoomParticipants.h"

namespace KorvaltCore::IdleArcade {

class InteractorCharactersCollection;
class Room;

/// Ties how much the player can carry to an upgrade.
class MainCharacterCapacitySetter : public Implements<InjCoreBehaviour, IInitializable> {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;
    void Construct() override { initializableManager->Add(this); }
    void Initialize() override;

    /// From then on the capacities follow every level bought.
    void ApplyCapacity();

protected:
    Ref<InteractorCharactersCollection> interactorCharactersCollection;

private:
    Ref<InitializableManager> initializableManager;
    Ref<UpgradesController> upgradesController;

    Ref<UpgradePropertyDataConfig> _carryUpgradeConfig;
    bool _applyHandsCapacity = false;
    bool _applyShoulderCapacity = false;
    Ref<UpgradePropertyModel> _carryModel;
};

/// Applies from the start.
class MainCharacterAutoCapacitySetter final : public MainCharacterCapacitySetter {
public:
    void Initialize() override;
};

/// Applies whenever the player enters the room that it is in.
class MainCharacterRoomDependCapacitySetter final : public MainCharacterCapacitySetter {
public:
    void Initialize() override;

private:
    void ValidateRoom(const Room* room);

    CachedComponent<RoomParticipant> _participantCached{this};
};

}
