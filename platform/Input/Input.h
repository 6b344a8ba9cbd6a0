#pragma once

#include "Core/Event.h"
#include "Input/PointerEvent.h"

#include <bitset>
#include <span>

enum class Key { W, A, S, D, Up, Down, Left, Right, Other };

/// The fingers, mouse and keys of the running app. A host, a test or an automatic player queues what happens; it takes
/// effect, in order, in the input step of the next frame. Positions are in screen pixels from the lower left corner.
///
///     Input::Get().Press({540, 400});
///     Input::Get().Move({600, 400});
///     if (Input::Get().touches().size() == 2) { Pinch(); }
class Input final : public Object {
public:
    /// Stand for those keys in typed text.
    static constexpr char Backspace = '\b';
    static constexpr char Enter = '\n';

    static Input& Get();
    Input();

    /// Fingers are numbered from 0, and the mouse is finger 0. Pressing one that is down releases it first.
    void Press(Vector2 position, int finger = 0, PointerButton button = PointerButton::Primary);
    /// A move of finger 0 while it is up only moves `mousePosition`.
    void Move(Vector2 position, int finger = 0);
    /// Where it last was, unless a position is given. Does nothing to a finger that is up.
    void Release(int finger = 0);
    void Release(Vector2 position, int finger = 0);
    /// Lets go of every finger and key, as when the window loses the focus.
    void ReleaseAll();
    void SetKey(Key key, bool held);
    void Type(std::string_view text) { _queuedText += text; }

    /// The fingers that are down or were lifted in this frame, in order of pressing.
    std::span<PointerEvent* const> touches() const { return _touches; }
    /// Where finger 0 last was, pressed or not.
    Vector2 mousePosition() const { return _mousePosition; }
    /// Whether a finger or a key went down in this frame.
    bool anyDown() const { return _anyDown; }
    bool IsHeld(Key key) const { return _keys[static_cast<std::size_t>(key)]; }
    /// The horizontal and vertical axes of the arrows and W, A, S and D: each -1, 0 or 1.
    Vector2 axes() const;
    /// The UTF-8 text that was typed for this frame.
    const std::string& typed() const { return _typed; }

    /// Comes before `onDown`, for whatever lies over the interface to set the pointer's `claimed`.
    Event<PointerEvent*> onClaim;
    Event<PointerEvent*> onDown;
    /// A finger that is down has moved.
    Event<PointerEvent*> onMove;
    Event<PointerEvent*> onUp;

private:
    struct Change {
        enum class Kind { Press, Move, Release, ReleaseAll, KeyDown, KeyUp };

        Kind kind = Kind::Move;
        int finger = 0;
        Vector2 position;
        PointerButton button = PointerButton::Primary;
        Key key = Key::Other;
    };

    void Step();
    void Apply(const Change& change);
    void ApplyPress(const Change& change);
    void ApplyMove(const Change& change);
    void Lift(PointerEvent& pointer);
    PointerEvent& RecordOf(int finger);

    std::vector<Change> _queued;
    std::vector<Change> _applying;
    std::vector<std::unique_ptr<PointerEvent>> _records;
    std::vector<PointerEvent*> _touches;
    std::bitset<static_cast<std::size_t>(Key::Other) + 1> _keys;
    std::string _queuedText;
    std::string _typed;
    Vector2 _mousePosition;
    bool _anyDown = false;
};
