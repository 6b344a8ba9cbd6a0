#pragma once

#include "Core/Event.h"
#include "Scene/SceneObject.h"

/// A set of root objects that are loaded and unloaded together. `Scenes` owns it.
class Scene final : public Object {
public:
    explicit Scene(std::string name);

    const std::string& name() const { return _root->name(); }
    std::vector<SceneObject*> rootObjects() const;
    /// Takes a detached tree as a root object, and wakes it.
    SceneObject* Adopt(std::unique_ptr<SceneObject> object) { return _root->Adopt(std::move(object)); }
    /// Makes a live object one of its roots, keeping its world pose.
    void MoveToRoot(SceneObject& object);

    /// While set, only the components of this object start; the others wait, and so get no updates either. A scene's
    /// context sets it until it has injected them.
    Ref<SceneObject> startGate;

private:
    friend class Scenes;
    friend class Transform;

    std::unique_ptr<SceneObject> _root; // hidden parent of the root objects
};

/// The app's loaded scenes. Loading one from content is `SceneLoading`'s work.
///
///     Scenes& scenes = Scenes::Get();
///     Level* level = scenes.FindComponent<Level>();
///     scenes.Unload(sceneObject()->scene());
class Scenes final : public Object {
public:
    static Scenes& Get();
    Scenes();

    /// The scene that takes new objects with no parent. If none is loaded, an empty one is made.
    Scene* active();
    void SetActive(Scene* scene) { _active = scene; }
    /// Holds the objects that survive loads.
    Scene* persistent() const { return _scenes.front().get(); }
    Scene* Find(std::string_view name) const;

    /// Makes a scene of the children of a detached tree, makes it the active one, and wakes its objects.
    Scene* Add(std::unique_ptr<SceneObject> tree);
    /// At the end of the frame.
    void Unload(Scene* scene);
    /// At once, all but the persistent one. Only while no game code is running.
    void UnloadAllNow();

    /// Searches every loaded scene.
    template <class T>
    T* FindComponent(bool includeInactive = false) const {
        return static_cast<T*>(Search(TypeQuery::Of<T>(), includeInactive, nullptr));
    }
    template <class T>
    std::vector<T*> FindComponents(bool includeInactive = false) const {
        std::vector<void*> found;
        Search(TypeQuery::Of<T>(), includeInactive, &found);
        return CastAll<T>(found);
    }

    /// A scene's objects have all woken, and none has started.
    Event<Scene*> onLoaded;

private:
    friend class Component;
    friend class SceneObject;

    void* Search(const TypeQuery& wanted, bool includeInactive, std::vector<void*>* all) const;
    void DestroyPending();
    void UnloadNow(Scene& scene);
    void ShutDown();

    std::vector<std::unique_ptr<Scene>> _scenes; // the persistent one, then in order of loading
    Ref<Scene> _active;
    std::vector<Ref<Object>> _doomed; // components, objects and scenes, in the order they were asked to go
};
