/*
 * Drives components through the frame from four lists, which the constructor ties to frame phases.
 * Enlist puts an unstarted component in Starting; once StartPending has started it, it goes to the
 * three update lists. The bits in _listedIn and _notInterested keep it from being listed twice or
 * for a call it does not override. Entries are removed only after a pass, never during one.
 */
#include "Scene/ComponentLoop.h"

#include "Core/App.h"
#include "Scene/Scene.h"

ComponentLoop::ComponentLoop() {
    App& app = App::Current();
    app.On(FramePhase::FixedUpdate).Add(this, [this] { CallAll(FixedUpdate, &Component::FixedUpdate); });
    app.On(FramePhase::Start).Add(this, &ComponentLoop::StartPending);
    app.On(FramePhase::Update).Add(this, [this] { CallAll(Update, &Component::Update); });
    app.On(FramePhase::LateUpdate).Add(this, [this] {
        StartPending(); // what was made during this frame starts before it is drawn
        CallAll(LateUpdate, &Component::LateUpdate);
    });
}

void ComponentLoop::Enlist(Component& component) {
    if (!component._started) {
        Add(component, Starting);
        return;
    }
    for (const List list : {FixedUpdate, Update, LateUpdate}) {
        Add(component, list);
    }
}

void ComponentLoop::Add(Component& component, List list) {
    // Update is 2, so its bit is 4. A component switched off and on again during a pass still has
    // its bit, and so keeps a single entry.
    if (((component._listedIn | component._notInterested) & Bit(list)) == 0) {
        component._listedIn |= Bit(list);
        _lists[list].emplace_back(&component);
    }
}

void ComponentLoop::StartPending() {
    const auto& pending = _lists[Starting];
    for (bool startedAny = true; startedAny;) { // a start may open the gate for those before it
        startedAny = false;
        for (std::size_t i = 0; i < pending.size(); ++i) {
            Component* component = pending[i];
            if (!component || !component->_live || component->_started) {
                continue;
            }
            const SceneObject* gate = component->sceneObject()->scene()->startGate;
            if (!gate || gate == component->sceneObject()) {
                // Marked before Start runs, so that no later pass, nested or not, starts it twice.
                startedAny = component->_started = true;
                component->_notInterested |= Bit(Starting);
                Enlist(*component);
                Log::Guard([&] { component->Start(); });
            }
        }
    }
    DropFinished(Starting);
}

void ComponentLoop::CallAll(List list, void (Component::*call)()) {
    // The end is fixed up front, so components enlisted by a call wait for the list's next pass.
    // Indexing survives the vector growing.
    for (std::size_t i = 0, end = _lists[list].size(); i < end; ++i) {
        if (Component* component = _lists[list][i]; component && component->_live) {
            Log::Guard([&] { (component->*call)(); });
        }
    }
    DropFinished(list);
}

void ComponentLoop::DropFinished(List list) {
    std::erase_if(_lists[list], [list](Component* component) {
        if (component && component->_live && (component->_notInterested & Bit(list)) == 0) {
            return false;
        }
        if (component) {
            // With the bit cleared, a component dropped for being disabled can be listed again.
            component->_listedIn &= ~Bit(list);
        }
        return true;
    });
}
