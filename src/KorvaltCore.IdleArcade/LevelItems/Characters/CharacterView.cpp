/*
 * Drives a character's animator and reports when it starts and stops moving. The moving type picks
 * which of two animator speeds `Moving` writes, and a change of type clears both. The moving flag
 * is separate: `StartMoving` and `StopMoving` set it and dispatch signals but leave the animator
 * alone. The tweened moves run a turn and a move side by side over the same duration.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Characters/CharacterView.h"

#include "KorvaltCore.Plugins/Extensions/VectorExtensions.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(CharacterView);
CONTENT_TYPE(InteractorCharacterView);

void CharacterView::Describe(Fields& fields) {
    fields("_animator", _animator);
    fields("_movingType", _movingType);
    fields("_runningSpeedParameterName", _runningSpeedParameterName);
    fields("_walkingSpeedParameterName", _walkingSpeedParameterName);
    fields("_idleTriggerParameterName", _idleTriggerParameterName);
    fields("_bodyCollider", _bodyCollider);
}

void InteractorCharacterView::Describe(Fields& fields) {
    CharacterView::Describe(fields);
    fields("_surroundSensor", _surroundSensor);
    fields("_handsCapacity", _handsCapacity);
    fields("_shoulderCapacity", _shoulderCapacity);
    fields.Require(_surroundSensor, "_surroundSensor is needed");
}

void CharacterView::SetMovingType(MovingType value) {
    // `exchange` stores the new type and hands back the old one, so setting the same type again
    // does not reset the speeds.
    if (std::exchange(_movingType, value) != value) {
        ValidateLocomotion();
    }
}

void CharacterView::ValidateLocomotion() {
    // `Moving` writes only the speed of the current type, so the other would keep its last value
    // after a switch if both were not cleared.
    SetRunningSpeed(0);
    SetWalkingSpeed(0);
}

void CharacterView::Moving(float normalizedSpeed) {
    if (_movingType == MovingType::Running) {
        SetRunningSpeed(normalizedSpeed);
    } else {
        SetWalkingSpeed(normalizedSpeed);
    }
}

void CharacterView::SetRunningSpeed(float value) {
    _animator->SetFloat(_runningSpeedParameterName, Math::Clamp01(value));
}

void CharacterView::SetWalkingSpeed(float value) {
    _animator->SetFloat(_walkingSpeedParameterName, Math::Clamp01(value));
}

void CharacterView::SetIdle() {
    _animator->SetTrigger(_idleTriggerParameterName);
}

void CharacterView::StartMoving() {
    // Set before the dispatch, so that a listener asking `isMoving` gets the new state.
    _isMoving = true;
    onStartMoving.Dispatch();
}

void CharacterView::StopMoving() {
    _isMoving = false;
    onStopMoving.Dispatch();
}

Tween CharacterView::MoveToStandOnPointAndLookInDirection(Vector3 point, Vector3 direction, float duration, Ease ease) {
    // The turn is started here but not returned: a caller that stops or chains the result handles
    // the move alone, and the ease applies to that move only.
    Tween::Rotate(transform(), Math::LookRotation(direction), duration);
    return Tween::Move(transform(), point, duration).Ease(ease);
}

Tween CharacterView::MoveToStandOnPointAndLookInItsDirection(const Transform* point, float duration, Ease ease) {
    return MoveToStandOnPointAndLookInDirection(point->position(), point->forward(), duration, ease);
}

Tween CharacterView::MoveToStandOnPointAndLookAtPosition(Vector3 point, Vector3 lookAt, float duration, Ease ease) {
    // The height of the looked-at point is replaced, (4, 3, 2) becoming (4, 0, 2), which keeps the
    // turn level for a character at height 0.
    Tween::LookAt(transform(), VectorExtensions::SetY(lookAt, 0), duration);
    return Tween::Move(transform(), point, duration).Ease(ease);
}

}
