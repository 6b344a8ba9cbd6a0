#pragma once

#include "Scene/Component.h"

#include <array>

/// Gives live components their `Start` and their per-frame calls, in the order they were enabled. A component is
/// dropped from a list as soon as it turns out not to override that list's call.
class ComponentLoop final : public Object {
public:
    enum List : std::uint8_t { Starting, FixedUpdate, Update, LateUpdate, ListCount };

    ComponentLoop();

    void Enlist(Component& component);

    static constexpr std::uint8_t Bit(List list) { return 1 << list; }

private:
    void Add(Component& component, List list);
    void StartPending();
    void CallAll(List list, void (Component::*call)());
    void DropFinished(List list);

    std::array<std::vector<Ref<Component>>, ListCount> _lists;
};
