/*
 * Drives a component through its life. SyncState compares what the component should be with what
 * it was last told, and calls Awake, OnEnable or OnDisable to close the gap; SetEnabled and
 * NotifyDestroyed change a flag and then leave the rest to it.
 */
#include "Scene/Component.h"

#include "Core/App.h"
#include "Scene/ComponentLoop.h"
#include "Scene/Scene.h"

Component::~Component() = default;

Transform* Component::transform() const {
    return _sceneObject->transform();
}

const std::string& Component::name() const {
    return _sceneObject->name();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before the component has an object, only the flag is stored.
    if (_sceneObject) {
        SyncState();
    }
}

bool Component::isActiveAndEnabled() const {
    return _enabled && !_destroyed && _sceneObject->activeInHierarchy();
}

void Component::RemoveComponent() {
    Scenes::Get()._doomed.emplace_back(this);
}

RoutineHandle Component::StartRoutine(Routine routine,
                                      const std::function<void(const RoutineHandle&)>& beforeFirstStep) {
    if (_destroyed || !_sceneObject->activeInHierarchy()) {
        Log::Error("A routine cannot start on the inactive object \"{}\".", _sceneObject->path());
        return {};
    }
    // Finished routines are dropped here, so the list does not grow with each start.
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    return ::StartRoutine(std::move(routine), [&](const RoutineHandle& handle) {
        _routines.push_back(handle);
        if (beforeFirstStep) {
            beforeFirstStep(handle);
        }
    });
}

void Component::StopAllRoutines() {
    // The list is emptied first, so a routine that is started or stopped meanwhile cannot disturb
    // the loop.
    for (const RoutineHandle& routine : std::exchange(_routines, {})) {
        routine.Stop();
    }
}

void Component::WatchTransform(bool watch) {
    _watchesTransform = watch;
}

void Component::FixedUpdate() {
    // Reached only if a class does not override the method or calls this one; it then marks the
    // phase as not wanted.
    _notInterested |= ComponentLoop::Bit(ComponentLoop::FixedUpdate);
}
void Component::Update() {
    _notInterested |= ComponentLoop::Bit(ComponentLoop::Update);
}
void Component::LateUpdate() {
    _notInterested |= ComponentLoop::Bit(ComponentLoop::LateUpdate);
}

void Component::SyncState() {
    // Disabling the component alone does not stop its routines; an inactive object or destruction
    // does.
    if (_destroyed || !_sceneObject->activeInHierarchy()) {
        StopAllRoutines();
    } else if (!_awake) {
        _awake = true;
        Log::Guard([this] { Awake(); });
    }

    if (_live == isActiveAndEnabled()) {
        return;
    }
    // Flipped before the callbacks, so an OnEnable that calls SetEnabled(false) gets its OnDisable
    // at once.
    _live = !_live;
    if (_live) {
        App::Get<ComponentLoop>().Enlist(*this);
        Log::Guard([this] { OnEnable(); });
    } else {
        Log::Guard([this] { OnDisable(); });
    }
}

void Component::NotifyDestroyed() {
    // A second call does nothing. The flag is set before syncing, so a live component gets
    // OnDisable before OnDestroy.
    if (!std::exchange(_destroyed, true)) {
        SyncState();
        Log::Guard([this] { OnDestroy(); });
    }
}
