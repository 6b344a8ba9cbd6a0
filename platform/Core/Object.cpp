/*
 * Keeps the shared record that tells an `Owner` whether its object still lives. The object creates
 * it on first demand and holds one count, each `Owner` adds another, and the last to let go
 * deletes it, so it can outlast the object.
 */
#include "Core/Object.h"

#include "Core/Ref.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <cstdlib>

Object::~Object() {
    --liveCount;
    if (_life) {
        _life->alive = false;
        Release(_life);
    }
}

void Object::Expire() {
    life()->alive = false;
}

Object::Life* Object::life() const {
    if (!_life) {
        _life = new Life;
    }
    return _life;
}

void Object::Release(Life* life) {
    if (life && --life->holders == 0) {
        delete life;
    }
}

Owner::Owner(const Object* object) : _life(object ? object->life() : nullptr) {
    if (_life) {
        ++_life->holders;
    }
}

std::string Owner::ToString() const {
    return fmt::format("{}", fmt::ptr(_life));
}

void DeadReferenceError::Throw(std::string_view typeName, bool destroyed) {
    throw DeadReferenceError(destroyed ? fmt::format("A destroyed {} was used.", typeName)
                                       : fmt::format("A reference to {} was used, but never set.", typeName));
}

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence `free`; on failure it is null and the raw
    // name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}
