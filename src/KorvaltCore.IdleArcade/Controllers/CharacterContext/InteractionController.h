#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/Controllers/PopUpsController.h"
#include "KorvaltCore.Haptic/IHapticService.h"
#include "KorvaltCore.IdleArcade/Module.h"
#include "Physics/Collider.h"

namespace KorvaltCore::IdleArcade {

class InteractItem;
class InteractPopUp;
class InteractorCharacterModel;

/// Has a say in which of the items within a character's reach may fire.
class IInteractionValidator : public Interface {
public:
    virtual void ValidateItems(std::vector<Ref<InteractItem>>& items) = 0;
};

/// Watches one character's sensor and its starts and stops, picks the items to fire, and fires them.
class InteractionController final : public Implements<ControllerInternal, ITickable> {
public:
    void Inject(Injector& inject) override;
    void Construct() override;
    void Tick() override;

private:
    /// Items that fire together, and their fill pop-ups. It lasts until the character next starts to move.
    struct InteractionHub {
        std::vector<Ref<InteractItem>> items;
        std::vector<std::pair<Ref<InteractPopUp>, Ref<InteractItem>>> popUps;
    };
    using HubPtr = std::shared_ptr<InteractionHub>;

    void TrackWalk();
    void OnStartMoving();
    void OnStopMoving();
    void OnSensorTouch(Collider* collider);
    void FireIfInstant(InteractItem* item);

    bool IsValid(InteractItem* item) const;
    void Filter();
    void FilterAndProcess();
    void Run(const HubPtr& group);
    void Fill(const HubPtr& group);
    void Fire(const HubPtr& group);
    void FireItem(InteractItem* item);
    void Clear(InteractionHub& group);

    Ref<PopUpsController> popUpsController;
    Ref<InteractorCharacterModel> interactor;
    std::vector<Ref<IInteractionValidator>> validators;
    Ref<IHapticService> hapticService;

    std::array<Collider*, 50> _surroundings{};
    std::vector<HubPtr> _interactionHubs;
    std::vector<Ref<InteractItem>> _interactItemsResult;
    std::vector<Ref<InteractItem>> _stopInteractionItems; // one entry for every firing
    std::vector<Ref<InteractItem>> _repeatableItems;
    Vector3 _startMovingPosition;
    /// How far the walk has taken the character from where it started. A walk there and back is still a walk.
    float _farthestFromStart = 0;
};

}
