/*
 * Counts requests to open an entrance and moves its doors only when the count leaves or returns to
 * zero. Sensors call `Open()` for visitors, which also schedules the automatic `Close()`. The base
 * class keeps the count and the timer, while the derived class slides the leaves and reports back
 * when they arrive.
 */
#include "GameCore.GameScene/LevelItems/VisitorEntrances/VisitorEntrance.h"

#include "Core/App.h"
#include "KorvaltCore.IdleArcade/LevelItems/Visitors/VisitorCharacterView.h"
#include "Scene/Transform.h"
#include "Tweening/Tween.h"

namespace GameCore::GameScene {

CONTENT_TYPE(SimpleSlidingDoorVisitorEntrance);

namespace {

/// Numbers the entrances of the running app, so that each has a close id of its own.
struct EntranceCount {
    int made = 0;
};

}

void VisitorEntrance::Describe(Fields& fields) {
    fields("_autoOpen", _autoOpen);
    fields("_openSensors", _openSensors);
    fields("_autoClose", _autoClose);
    fields("_closeDelay", _closeDelay);
}

void VisitorEntrance::Construct() {
    // The close timer needs an id other than `this`, which the slides use: starting a slide kills
    // the tweens under `this` and would otherwise cancel the pending close.
    _autoCloseId = fmt::format("{}AutoClose", ++App::Get<EntranceCount>().made);
    if (!_autoOpen) {
        return;
    }
    for (const Ref<Collider>& sensor : _openSensors) {
        sensor->onTriggerEnter.Add(this, &VisitorEntrance::OnSensorEnter);
    }
}

void VisitorEntrance::OnSensorEnter(Collider* other) {
    if (other->GetComponentInParent<VisitorCharacterView>()) {
        Open();
    }
}

// With a delay of 2 seconds, a first visitor raises the count to 1 and starts the slide. A second
// one a second later raises it to 2, then back to 1 as the pending close is dropped, and a new
// close is due 2 seconds from then. That single close brings the count to 0.
void VisitorEntrance::Open() {
    isOpen = true;
    if (openDoorRequests++ == 0) {
        OpenInternal([this] { onOpenComplete.Dispatch(); });
    }
    if (_autoClose) {
        if (Tween::IsTweening(_autoCloseId)) {
            --openDoorRequests; // the pending close would have taken back the previous request
            Tween::Kill(_autoCloseId);
        }
        Tween::DelayedCall(_closeDelay, {this, &VisitorEntrance::Close}).Id(_autoCloseId);
    }
}

void VisitorEntrance::Close() {
    isOpen = false;
    Tween::Kill(_autoCloseId);
    if (--openDoorRequests >= 1) {
        return;
    }
    // A close without a matching open takes the count to -1; resetting it lets the next `Open()`
    // count as the first again.
    openDoorRequests = 0;
    CloseInternal([this] { onCloseComplete.Dispatch(); });
}

void SimpleSlidingDoorVisitorEntrance::Door::Describe(Fields& fields) {
    fields("trs", trs);
    fields("openPosition", openPosition);
    fields("closedPosition", closedPosition);
}

void SimpleSlidingDoorVisitorEntrance::Describe(Fields& fields) {
    VisitorEntrance::Describe(fields);
    fields("_doors", _doors);
    fields("_openDuration", _openDuration);
    fields("_openEase", _openEase);
    fields("_closeDuration", _closeDuration);
    fields("_closeEase", _closeEase);
}

void SimpleSlidingDoorVisitorEntrance::OpenInternal(Action onComplete) {
    Slide(true, _openDuration, _openEase, std::move(onComplete));
}

void SimpleSlidingDoorVisitorEntrance::CloseInternal(Action onComplete) {
    Slide(false, _closeDuration, _closeEase, std::move(onComplete));
}

void SimpleSlidingDoorVisitorEntrance::Slide(bool open, float duration, Ease ease, Action onComplete) {
    Tween::Kill(this);
    // With no leaves there is no tween to wait for, so completion is reported at once.
    if (_doors.empty()) {
        onComplete();
        return;
    }
    Tween last;
    for (const Door& door : _doors) {
        last = Tween::LocalMove(door.trs, open ? door.openPosition : door.closedPosition, duration).Ease(ease).Id(this);
    }
    // All leaves share one duration, so the last tween's end stands for the whole set.
    last.OnComplete({this, std::move(onComplete)});
}

}
