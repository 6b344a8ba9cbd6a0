#pragma once

#include "Core/TypeName.h"

#include <vector>

class SceneObject;

enum class SearchScope { Self, ActiveChildren, AllChildren, Parents };

/// The first match in hierarchy order, or null. With `all`, gathers every match there instead.
void* SearchComponents(const SceneObject& from, SearchScope scope, const TypeQuery& wanted,
                       std::vector<void*>* all = nullptr);

template <class T>
std::vector<T*> CastAll(const std::vector<void*>& found) {
    std::vector<T*> typed(found.size());
    for (std::size_t i = 0; i < found.size(); ++i) {
        typed[i] = static_cast<T*>(found[i]);
    }
    return typed;
}

/// The searches that scene objects and components share. They match base classes and interfaces, go in hierarchy
/// order, and always include the object they start from, active or not. Searches upwards include inactive parents.
template <class Self>
class ComponentSearch {
public:
    template <class T>
    T* GetComponent() const {
        return First<T>(SearchScope::Self);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return First<T>(includeInactive ? SearchScope::AllChildren : SearchScope::ActiveChildren);
    }
    template <class T>
    T* GetComponentInParent() const {
        return First<T>(SearchScope::Parents);
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        return All<T>(SearchScope::Self);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return All<T>(includeInactive ? SearchScope::AllChildren : SearchScope::ActiveChildren);
    }
    template <class T>
    std::vector<T*> GetComponentsInParent() const {
        return All<T>(SearchScope::Parents);
    }

private:
    const SceneObject& origin() const { return *static_cast<const Self*>(this)->sceneObject(); }

    template <class T>
    T* First(SearchScope scope) const {
        return static_cast<T*>(SearchComponents(origin(), scope, TypeQuery::Of<T>()));
    }

    template <class T>
    std::vector<T*> All(SearchScope scope) const {
        std::vector<void*> found;
        SearchComponents(origin(), scope, TypeQuery::Of<T>(), &found);
        return CastAll<T>(found);
    }
};
