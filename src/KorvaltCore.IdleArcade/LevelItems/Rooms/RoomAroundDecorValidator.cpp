/*
 * Shows or hides a decoration according to which rooms count as active in the save data.
 * Validate() works out the wanted state and remembers it. It then snaps the object into place or
 * animates it, with a drop from above or a slide away that ends in deactivation.
 */
#include "KorvaltCore.IdleArcade/LevelItems/Rooms/RoomAroundDecorValidator.h"

#include "KorvaltCore.IdleArcade/DataConfigs/DataConfigs.h"
#include "KorvaltCore.IdleArcade/Saves/RoomsSaveData.h"
#include "Tweening/Ease.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::IdleArcade {

CONTENT_TYPE(RoomAroundDecorValidator);

namespace {

constexpr float DropHeight = 10;
constexpr float DropSeconds = 1;
constexpr float SlideSeconds = 0.6f;

}

void RoomAroundDecorValidator::Describe(Fields& fields) {
    fields("_conditions", _conditions);
    fields("_deactivatePosition", _deactivatePosition);
}

void RoomAroundDecorValidator::Data::Describe(Fields& fields) {
    fields("roomConfig", roomConfig);
    fields("allowActivateCondition", allowActivateCondition);
}

void RoomAroundDecorValidator::Validate(RoomsSaveData* saveData, bool animate) {
    if (!enabled()) {
        return;
    }
    // Every condition has to hold, so an empty list shows the decoration, while an entry left at
    // None matches neither case and keeps it hidden.
    const bool shown = std::ranges::all_of(_conditions, [&](const Data& data) {
        return data.allowActivateCondition ==
               (saveData->CountsAsActive(&*data.roomConfig) ? Condition::WhenRoomActive : Condition::WhenRoomNotActive);
    });
    // Only an animated call stops at an unchanged state; an unanimated one goes on and sets
    // position and activity again.
    if (std::exchange(_isActive, shown) == shown && animate) {
        return;
    }

    // Ends a tween still running from an earlier call; otherwise a slide's completion could
    // deactivate an object that has just been shown again.
    Tween::Kill(this);
    if (!animate) {
        transform()->SetPosition(_originPosition);
        sceneObject()->SetActive(shown);
    } else if (shown) {
        sceneObject()->SetActive(true);
        transform()->SetPosition(_originPosition + Vectors::Up * DropHeight);
        Tween::Move(transform(), _originPosition, DropSeconds).Ease(Ease::OutBounce).Id(this);
    } else {
        Tween::Move(transform(), _deactivatePosition, SlideSeconds).Id(this).OnComplete({this, [this] {
                                                                                             sceneObject()->SetActive(
                                                                                                 false);
                                                                                         }});
    }
}

}
