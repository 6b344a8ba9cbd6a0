/*
 * Walks the hierarchy from one object, either down, with each object before its children, or up
 * through its parents. Without a list the first match ends the walk; with one, each match is
 * stored and the test returns null, so the walk goes on.
 */
#include "Scene/ComponentSearch.h"

#include "Scene/SceneObject.h"

void* SearchComponents(const SceneObject& from, SearchScope scope, const TypeQuery& wanted, std::vector<void*>* all) {
    const auto test = [&](Component* component) -> void* {
        void* match = wanted.cast(component);
        if (match && all) {
            all->push_back(match);
        }
        return all ? nullptr : match;
    };

    // The transform is not among components(), so it is tested apart, and only for exactly this
    // type: a search for a base class does not return it.
    if (wanted.type == typeid(Transform)) {
        if (void* match = test(from.transform())) {
            return match;
        }
    }
    for (const auto& component : from.components()) {
        if (void* match = test(component.get())) {
            return match;
        }
    }

    if (scope == SearchScope::Parents) {
        const Transform* parent = from.transform()->parent();
        return parent ? SearchComponents(*parent->sceneObject(), scope, wanted, all) : nullptr;
    }
    if (scope != SearchScope::Self) {
        for (const auto& child : from.children()) {
            // An inactive child hides its whole subtree.
            if (scope == SearchScope::AllChildren || child->activeSelf()) {
                if (void* match = SearchComponents(*child, scope, wanted, all)) {
                    return match;
                }
            }
        }
    }
    return nullptr;
}
