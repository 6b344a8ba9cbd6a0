#pragma once

#include "Core/Object.h"

#include <concepts>
#include <string>

/// What a group of tweens is killed by: an object, or a name.
class TweenId {
public:
    TweenId() = default;
    /// From a plain pointer, a `Ref` or a shared pointer.
    template <std::convertible_to<Owner> Pointer>
    TweenId(const Pointer& object) : _object(object) {}
    TweenId(std::string name) : _name(std::move(name)) {}
    TweenId(const char* name) : _name(name) {}

    const Owner& object() const { return _object; }
    bool IsEmpty() const { return _object == Owner() && _name.empty(); }
    bool operator==(const TweenId&) const = default;

private:
    Owner _object;
    std::string _name;
};
