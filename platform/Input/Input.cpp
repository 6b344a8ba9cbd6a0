/*
 * Turns queued input into per-frame state and events. The public calls only append to a queue, and
 * the input phase of each frame resets what belongs to the last frame, then applies the queue in
 * order. Presses, moves and lifts update one lasting record per finger before they raise events,
 * so a handler sees the new state.
 */
#include "Input/Input.h"

#include "Core/App.h"

Input& Input::Get() {
    return App::Get<Input>();
}

Input::Input() {
    App::Current().On(FramePhase::Input).Add(this, &Input::Step);
}

void Input::Press(Vector2 position, int finger, PointerButton button) {
    _queued.push_back({Change::Kind::Press, finger, position, button});
}

void Input::Move(Vector2 position, int finger) {
    // A mouse reports far more often than frames are drawn; only where it ends up matters.
    if (!_queued.empty() && _queued.back().kind == Change::Kind::Move && _queued.back().finger == finger) {
        _queued.pop_back();
    }
    _queued.push_back({Change::Kind::Move, finger, position});
}

void Input::Release(int finger) {
    _queued.push_back({Change::Kind::Release, finger});
}

void Input::Release(Vector2 position, int finger) {
    Move(position, finger);
    Release(finger);
}

void Input::ReleaseAll() {
    _queued.push_back({Change::Kind::ReleaseAll});
}

void Input::SetKey(Key key, bool held) {
    _queued.push_back({.kind = held ? Change::Kind::KeyDown : Change::Kind::KeyUp, .key = key});
}

Vector2 Input::axes() const {
    // Two keys for one direction still give 1, and opposite directions held together cancel out to
    // 0.
    const auto either = [this](Key letter, Key arrow) { return IsHeld(letter) || IsHeld(arrow) ? 1.0f : 0.0f; };
    return {either(Key::D, Key::Right) - either(Key::A, Key::Left),
            either(Key::W, Key::Up) - either(Key::S, Key::Down)};
}

void Input::Step() {
    _anyDown = false;
    _typed = std::exchange(_queuedText, {});
    for (PointerEvent* touch : _touches) {
        touch->delta = {};
        touch->phase = touch->isDown ? TouchPhase::Stationary : TouchPhase::Idle;
    }
    // Runs before the new changes are applied, so a finger lifted in this step stays listed, as
    // `Ended`, until the next one.
    std::erase_if(_touches, [](const PointerEvent* touch) { return !touch->isDown; });

    // Handlers may queue more input while the changes are applied. It lands in the other list, so
    // the loop's iterators stay valid and the new input waits for the next frame.
    _applying.swap(_queued);
    for (const Change& change : _applying) {
        Apply(change);
    }
    _applying.clear();
}

void Input::Apply(const Change& change) {
    switch (change.kind) {
    case Change::Kind::Press:
        ApplyPress(change);
        break;
    case Change::Kind::Move:
        ApplyMove(change);
        break;
    case Change::Kind::Release:
        Lift(RecordOf(change.finger));
        break;
    case Change::Kind::ReleaseAll:
        _keys.reset();
        for (PointerEvent* touch : _touches) {
            Lift(*touch);
        }
        break;
    case Change::Kind::KeyDown:
        _anyDown = true;
        _keys.set(static_cast<std::size_t>(change.key));
        break;
    case Change::Kind::KeyUp:
        _keys.reset(static_cast<std::size_t>(change.key));
        break;
    }
}

void Input::ApplyPress(const Change& change) {
    PointerEvent& pointer = RecordOf(change.finger);
    // Must come before the fields are overwritten: `onUp` for the earlier press still sees its
    // button and position.
    Lift(pointer);
    pointer.button = change.button;
    pointer.phase = TouchPhase::Began;
    pointer.isDown = true;
    pointer.position = pointer.pressPosition = change.position;
    pointer.delta = {};
    pointer.hitObject = nullptr;
    pointer.claimed = false;

    // A finger lifted and pressed again within one frame is still listed. Removing it first keeps
    // it listed once, at the end.
    std::erase(_touches, &pointer);
    _touches.push_back(&pointer);
    _anyDown = true;
    if (change.finger == 0) {
        _mousePosition = change.position;
    }
    onClaim.Invoke(&pointer);
    onDown.Invoke(&pointer);
}

void Input::ApplyMove(const Change& change) {
    if (change.finger == 0) {
        _mousePosition = change.position;
    }
    PointerEvent& pointer = RecordOf(change.finger);
    if (!pointer.isDown || pointer.position == change.position) {
        return;
    }
    // Several moves can be applied in one frame, for example when another finger's moves come
    // between them, so they add up: 10 and then 5 pixels give 15.
    pointer.delta += change.position - pointer.position;
    pointer.position = change.position;
    // A finger pressed and moved in the same frame stays `Began`, though its delta is no longer
    // zero.
    if (pointer.phase != TouchPhase::Began) {
        pointer.phase = TouchPhase::Moved;
    }
    onMove.Invoke(&pointer);
}

void Input::Lift(PointerEvent& pointer) {
    // Lifting a finger that is up changes nothing, so `onUp` runs once for each press.
    if (std::exchange(pointer.isDown, false)) {
        pointer.phase = TouchPhase::Ended;
        onUp.Invoke(&pointer);
    }
}

PointerEvent& Input::RecordOf(int finger) {
    const auto found = std::ranges::find(_records, finger, &PointerEvent::pointerId);
    if (found != _records.end()) {
        return **found;
    }
    // Each record has its own allocation, so the pointers in `_touches` stay valid when this list
    // grows.
    PointerEvent& record = *_records.emplace_back(std::make_unique<PointerEvent>());
    record.pointerId = finger;
    return record;
}
