#pragma once

#include "Scene/Layer.h"
#include "Scene/Transform.h"

#include <memory>
#include <string>

class Scene;

/// A named node of a scene, which carries components. Its parent owns it, or its scene if it is a root; it lives until
/// the end of the frame in which it is destroyed. A template is a tree of these that is in no scene and never wakes.
///
///     SceneObject* pile = SceneObject::Create("Pile", transform());
///     pile->AddComponent<Spinner>();
///     BillView* bill = Instantiate(_billTemplate, pile->transform());
class SceneObject final : public Object, public ComponentSearch<SceneObject> {
public:
    /// A new active object under the parent, or at the root of the active scene.
    static SceneObject* Create(std::string name, Transform* parent = nullptr);
    /// The start of a tree that is in no scene, and stays inert until it is adopted into one.
    static std::unique_ptr<SceneObject> CreateDetached(std::string name);
    /// An inert copy of the tree: its authored fields, with references inside the tree re-pointed to the copies.
    std::unique_ptr<SceneObject> Clone() const;
    /// Takes a detached tree as its last child, keeping its local pose, and wakes it if it is then active.
    SceneObject* Adopt(std::unique_ptr<SceneObject> child);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// Its name after those of its ancestors, for messages.
    std::string path() const;
    Transform* transform() const { return &_transform; }
    SceneObject* sceneObject() const { return const_cast<SceneObject*>(this); }
    /// Null for a template.
    Scene* scene() const { return _scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    /// In the order they were added, without the transform.
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return _children; }

    /// Destroys it and all below it at the end of this frame, or of the frame in which the scaled delay runs out.
    void Destroy(float delay = 0);
    /// Makes it a root object that outlives every scene load.
    void KeepAcrossLoads();

    /// How many scene objects exist, templates included, for leak checks.
    static int LiveCount();

    Layer layer;

private:
    friend class Component;
    friend class Scene;
    friend class Scenes;
    friend class Transform;

    explicit SceneObject(std::string name);

    bool isSceneRoot() const { return _scene && !_parent; }
    void MoveUnder(SceneObject& parent);
    std::unique_ptr<SceneObject> Detach();
    /// Brings the scene and the active state of the tree in line with its parent's, then runs the callbacks now due.
    void Refresh();
    void RefreshFlags(std::vector<Component*>& affected);
    void Gather(std::vector<Component*>& components) const;
    void NotifyChildrenChanged();
    void DestroyNow();
    void RemoveNow(Component& component);
    void ExpireTree();

    std::string _name;
    mutable Transform _transform;
    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dying = false;
};

/// A world pose for a new object.
struct Placement {
    Vector3 position;
    Quaternion rotation;
};

/// Copies a template or a live object under the parent, or to the root of the active scene, and wakes the copy. It is
/// named like the original with "(Clone)" after it, and keeps the original's local pose unless it is given a placement.
/// Objects with injected members are instantiated through their `Container` instead.
SceneObject* Instantiate(const SceneObject* original, Transform* parent = nullptr,
                         const std::optional<Placement>& placement = {});

/// The component of a copied tree's root that corresponds to one of the original's root.
Component* CounterpartIn(const SceneObject& copy, const Component& original);

/// Copies a component's whole object, and returns the copy of that component.
template <std::derived_from<Component> T>
T* Instantiate(const T* original, Transform* parent = nullptr, const std::optional<Placement>& placement = {}) {
    const SceneObject* copy = Instantiate(original ? original->sceneObject() : nullptr, parent, placement);
    return static_cast<T*>(CounterpartIn(*copy, *original));
}

template <class T>
T* Instantiate(const Ref<T>& original, Transform* parent = nullptr, const std::optional<Placement>& placement = {}) {
    return Instantiate(&*original, parent, placement);
}
