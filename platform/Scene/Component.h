#pragma once

#include "Core/Describable.h"
#include "Core/Ref.h"
#include "Core/Routine.h"
#include "Scene/ComponentSearch.h"

#include <string>
#include <vector>

class SceneObject;
class Transform;

/// A piece of behaviour on a scene object. The object owns it, and it lives until the end of the frame in which it is
/// removed or its object destroyed. Its constructor and destructor must not touch the scene: templates have components
/// too, and those get no callbacks at all.
///
///     class Spinner final : public Component {
///         void Update() override { transform()->Rotate({0, 90 * Time::deltaTime(), 0}); }
///     };
class Component : public Describable, public ComponentSearch<Component> {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    ~Component() override;

    SceneObject* sceneObject() const { return _sceneObject; }
    Transform* transform() const;
    /// The scene object's name.
    const std::string& name() const;

    /// Content may write "enabled": false on any component.
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    /// Removes this component, but not its object, at the end of the frame.
    void RemoveComponent();

    /// Hosts a routine: deactivating or destroying the object stops it, disabling the component does not. On an
    /// inactive object it logs an error and starts nothing.
    RoutineHandle StartRoutine(Routine routine, const std::function<void(const RoutineHandle&)>& beforeFirstStep = {});
    void StopAllRoutines();

protected:
    /// Once, when the object is first active: at creation, before injection. Runs for a disabled component too.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Once, also if the object was never active. Everything destroyed along with it can still be reached.
    virtual void OnDestroy() {}

    /// The object or one of its ancestors has a new parent.
    virtual void OnParentChanged() {}
    /// A direct child was added, removed, reordered, activated or deactivated.
    virtual void OnChildrenChanged() {}

    /// While watching, `OnTransformChanged` reports that the world pose is out of date. It comes once, however many
    /// changes follow, until someone reads the pose; it must only take note, and neither read nor change transforms.
    void WatchTransform(bool watch);
    virtual void OnTransformChanged() {}

private:
    friend class ComponentLoop;
    friend class SceneObject;
    friend class Transform;

    // These three only find out that they are not overridden, so that the loop stops calling them.
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();

    /// Calls whichever of `Awake`, `OnEnable` and `OnDisable` are due.
    void SyncState();
    void NotifyDestroyed();

    SceneObject* _sceneObject = nullptr;
    std::vector<RoutineHandle> _routines;
    bool _enabled = true;
    bool _awake = false;
    bool _live = false; // between OnEnable and OnDisable
    bool _started = false;
    bool _destroyed = false;
    bool _watchesTransform = false;
    std::uint8_t _listedIn = 0;      // the loop's lists that hold it, one bit each
    std::uint8_t _notInterested = 0; // the lists whose callback it does not override
};
