#pragma once

#include "Animation/Animator.h"
#include "KorvaltCore.Game/LevelSystem/LevelItem.h"
#include "KorvaltCore.Game/Misc/CachedComponent.h"
#include "KorvaltCore.Game/ValueProviders/ValueProvider.h"
#include "KorvaltCore.IdleArcade/Module.h"
#include "Physics/Collider.h"
#include "Physics/Rigidbody.h"
#include "Scene/Transform.h"
#include "Tweening/Ease.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

enum class MovingType { Walking, Running };

/// Any character: its animator, its body, whether it is moving, and a few tweened moves.
class CharacterView : public LevelItem {
public:
    void Describe(Fields& fields) override;

    Animator* animator() const { return _animator; }
    Collider* bodyCollider() const { return _bodyCollider; }
    Rigidbody* rigidbody() const { return _rigidbodyCached.value(); }

    /// Which of the two animator speeds `Moving` drives.
    MovingType movingType() const { return _movingType; }
    void SetMovingType(MovingType value);
    void ValidateLocomotion();
    /// These three clamp to 0..1.
    void Moving(float normalizedSpeed);
    void SetRunningSpeed(float value);
    void SetWalkingSpeed(float value);
    void SetIdle();

    bool isMoving() const { return _isMoving; }
    void StartMoving();
    void StopMoving();

    /// Each turns the character while it moves it, and returns the move.
    Tween MoveToStandOnPointAndLookInDirection(Vector3 point, Vector3 direction, float duration, Ease ease);
    Tween MoveToStandOnPointAndLookInItsDirection(const Transform* point, float duration, Ease ease);
    Tween MoveToStandOnPointAndLookAtPosition(Vector3 point, Vector3 lookAt, float duration, Ease ease);

    TheSignal<> onStartMoving;
    TheSignal<> onStopMoving;

private:
    Ref<Animator> _animator;
    MovingType _movingType = MovingType::Walking;
    std::string _runningSpeedParameterName;
    std::string _walkingSpeedParameterName;
    std::string _idleTriggerParameterName;
    Ref<Collider> _bodyCollider;
    CachedComponent<Rigidbody> _rigidbodyCached{this};
    bool _isMoving = false;
};

/// A character that acts on items and carries things.
class InteractorCharacterView : public CharacterView {
public:
    void Describe(Fields& fields) override;

    SphereCollider* surroundSensor() const { return _surroundSensor; }
    SetIntValueProvider* handsCapacity() const { return _handsCapacity; }
    SetIntValueProvider* shoulderCapacity() const { return _shoulderCapacity; }

private:
    Ref<SphereCollider> _surroundSensor;
    Ref<SetIntValueProvider> _handsCapacity;
    Ref<SetIntValueProvider> _shoulderCapacity;
};

}
