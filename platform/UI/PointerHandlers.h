#pragma once

#include "Input/PointerEvent.h"

// A pointer event goes to the element under the pointer or, if none of its enabled components handles that kind, to the
// nearest object above it that has one.

class IPointerDownHandler : public Interface {
public:
    virtual void OnPointerDown(PointerEvent* pointer) = 0;
};

/// Told wherever the pointer is let go, if its object got the press, and even if it has been hidden since.
class IPointerUpHandler : public Interface {
public:
    virtual void OnPointerUp(PointerEvent* pointer) = 0;
};

/// A click is a press and a release over the same handler.
class IPointerClickHandler : public Interface {
public:
    virtual void OnPointerClick(PointerEvent* pointer) = 0;
};

/// Told of every move once the pointer has left the place of the press by a few pixels.
class IDragHandler : public Interface {
public:
    virtual void OnDrag(PointerEvent* pointer) = 0;
};
