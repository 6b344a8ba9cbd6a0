/*
 * Declares the spot at which a room is bought, the item that lets a character pay there, and a
 * variant unlocked by an injected condition. The base class owns the opening sequence, the payment
 * and its saving, while a subclass decides when to call SetOpen(). The interact item turns the
 * start and end of an interaction into StartPaying() and StopPaying(), and permits it only to the
 * main character while the spot is unlocked.
 */
#pragma once

#include "Cameras/VirtualCamera.h"
#include "KorvaltCore.Game/Controllers/VCamControllers/VirtualCameraController.h"
#include "KorvaltCore.Game/Controllers/VfxStack.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.Game/SaveProperties/SaveProperty.h"
#include "KorvaltCore.Haptic/IHapticService.h"
#include "KorvaltCore.IdleArcade/LevelItems/Interaction/InteractItem.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "Scene/SceneObject.h"

namespace KorvaltCore::IdleArcade {

class ConditionRosProvider;
class DownPointer;
class GraduallyPayingController;
class HingedDoor;
class InteractorCharacterModel;
class RoomDataConfig;
class RoomsSaveData;

/// A pay section at a room's entrance, which unlocks when its subclass says so.
class RoomOpeningSpot : public PaySectionWithPaySpot {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

    // The default of _buyPrice and not a real price, so code reading buyPrice() has to test for it
    // first.
    static constexpr int UseFormula = -1;

    /// Comes after its price has been set.
    virtual void Init(RoomsSaveData* saveData);
    virtual void PlayAttractAnimation() = 0;

    /// With animation, it waits for the main camera and is then shown through its own.
    void SetOpen(bool animate);
    void StartPaying();
    void StopPaying();

    bool isRoomActive() const;
    int buyPrice() const { return _buyPrice; }
    int queueOrder() const { return _queueOrder; }
    RoomDataConfig* roomConfig() const { return _roomConfig; }

protected:
    void ValidateStateInternal() override;
    void NoMoneyInternal() override;
    void OnPayed() override;
    // False as soon as either test fails: with nothing left to pay, the spot is not for sale even
    // if the room is not active in the save.
    bool isStillForSale() const { return !isRoomActive() && leftToPay() > 0; }

private:
    void SetOpenInternal(bool animate);
    void Unlock(bool celebrate);
    void SavePayed();

    Ref<VirtualCameraController> virtualCameraController;
    Ref<VfxStack> vfxStack;
    // An optional injection that may be empty, so it is tested before use.
    Ref<IHapticService> hapticService;
    Ref<GraduallyPayingController> graduallyPayingController;

    int _buyPrice = UseFormula;
    int _queueOrder = 0;
    Ref<HingedDoor> _door;
    Ref<SceneObject> _whenLockedContainer;
    Ref<RoomDataConfig> _roomConfig;
    // May be empty, in which case the spot unlocks without a camera switch.
    Ref<VirtualCamera> _virtualCamera;
    std::optional<TheSaveProperty<int>> _payedToOpen;
    Ref<DownPointer> _pointer;
    // Set by Init(); isRoomActive() reads through it, so it must not be called earlier.
    Ref<RoomsSaveData> _saveData;
};

class RoomOpeningSpotInteractItem final : public InteractItem {
public:
    bool CanInteract(InteractorCharacterModel* interactorModel) override;
    void Interact(InteractorCharacterModel*) override { _spotCached.value()->StartPaying(); }
    void StopInteraction(InteractorCharacterModel*) override { _spotCached.value()->StopPaying(); }

private:
    CachedComponent<RoomOpeningSpot> _spotCached{this};
};

/// Unlocks when its container's condition holds.
class ByConditionRoomOpeningSpot final : public RoomOpeningSpot {
public:
    void Inject(Injector& inject) override;

    void Init(RoomsSaveData* saveData) override;
    void PlayAttractAnimation() override {}
    void OnChange() { Validate(true); }

private:
    void ValidateInternal(bool animate) override;

    Ref<ConditionRosProvider> conditionProvider;
};

}
