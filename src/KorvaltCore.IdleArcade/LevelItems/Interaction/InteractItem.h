#pragma once

#include "KorvaltCore.IdleArcade/Module.h"
#include "Rendering/Sprite.h"
#include "Scene/Component.h"
#include "Scene/Transform.h"

namespace KorvaltCore::IdleArcade {

class InteractSpot;
class InteractorCharacterModel;

/// Something a character acts on by walking up to it. It says how the interaction fires; subclasses say what it does.
class InteractItem : public Component, public Injectable {
public:
    void Describe(Fields& fields) override;

    /// Of the items within reach, only those of the highest priority fire.
    virtual int priority() const { return 1; }
    virtual bool CanInteract(InteractorCharacterModel* /*interactorModel*/) { return true; }
    virtual void Interact(InteractorCharacterModel* interactorModel) = 0;
    /// Comes once for every firing, when the character next starts to move.
    virtual void StopInteraction(InteractorCharacterModel* /*interactorModel*/) {}

    /// Its own transform, unless a point is authored.
    Transform* popUpPoint() const { return _popUpPoint ? _popUpPoint.get() : transform(); }
    Sprite* popUpIcon() const { return _popUpIcon; }
    bool UseSpots() const { return _useSpots; }
    const std::vector<Ref<InteractSpot>>& spots() const { return _spots; }

    /// Seconds of fill; with 0 or less the settings' default holds.
    float interactTimeout() const { return _interactTimeout; }
    void SetInteractTimeout(float value) { _interactTimeout = value; }
    /// It fires with no fill.
    bool instant() const { return _instant; }
    bool IsInstant() const { return _instant; }
    void SetInstant(bool value) { _instant = value; }
    /// Though instant, it fires only for a character that stands.
    bool continued() const { return _continued; }
    void SetContinued(bool value) { _continued = value; }
    /// It fires again and again while the character stands.
    bool repeatable() const { return _repeatable; }
    void SetRepeatable(bool value) { _repeatable = value; }

    Ref<InteractSpot> attractSpot;
    TheSignal<> onShowPopUp;
    TheSignal<> onHidePopUp;

private:
    Ref<Transform> _popUpPoint;
    Ref<Sprite> _popUpIcon;
    float _interactTimeout = -1;
    bool _instant = false;
    bool _continued = false;
    bool _repeatable = false;
    bool _useSpots = false;
    std::vector<Ref<InteractSpot>> _spots;
};

/// A collider on this object never leads to an item.
class InteractionIgnore final : public Component {};

}
