#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/InteractionController.h"

namespace KorvaltCore::IdleArcade {

class InteractItem;
class MainCharacterView;
class RoomParticipant;

/// Keeps the player from reaching through a wall to an item of another room.
class MainCharacterInteractionValidateController final : public Implements<ControllerInternal, IInteractionValidator> {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    void ValidateItems(std::vector<Ref<InteractItem>>& items) override;

private:
    Ref<MainCharacterView> mainCharacter;

    Ref<RoomParticipant> _participant;
};

}
