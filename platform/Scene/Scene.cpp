/*
 * Keeps the loaded scenes, each a tree under a hidden root object, and carries out deferred
 * destruction. Requests to destroy objects, components or scenes collect in _doomed, and
 * DestroyPending works through them in the Destroy phase. The persistent scene is made first and
 * stays at index 0, which is why unloading stops at one scene.
 */
#include "Scene/Scene.h"

#include "Core/App.h"
#include "Scene/ComponentLoop.h"

Scene::Scene(std::string name) : _root(SceneObject::CreateDetached(std::move(name))) {
    _root->_scene = this;
    _root->Refresh();
}

std::vector<SceneObject*> Scene::rootObjects() const {
    std::vector<SceneObject*> objects;
    for (const auto& child : _root->children()) {
        objects.push_back(child.get());
    }
    return objects;
}

void Scene::MoveToRoot(SceneObject& object) {
    // MoveUnder keeps the local pose, so the object is unparented first.
    object.transform()->SetParent(nullptr);
    if (object.scene() != this) {
        object.MoveUnder(*_root);
    }
}

Scenes& Scenes::Get() {
    return App::Get<Scenes>();
}

Scenes::Scenes() {
    App::Get<ComponentLoop>();
    _scenes.push_back(std::make_unique<Scene>("Persistent"));
    App::Current().On(FramePhase::Destroy).Add(this, &Scenes::DestroyPending);
    App::Current().onShutDown.Add(this, &Scenes::ShutDown);
}

Scene* Scenes::active() {
    if (!_active) {
        _active = _scenes.size() > 1 ? _scenes.back().get() : Add(SceneObject::CreateDetached("Untitled"));
    }
    return _active;
}

Scene* Scenes::Find(std::string_view name) const {
    const auto found = std::ranges::find(_scenes, name, &Scene::name);
    return found == _scenes.end() ? nullptr : found->get();
}

Scene* Scenes::Add(std::unique_ptr<SceneObject> tree) {
    Scene* scene = _scenes.emplace_back(std::make_unique<Scene>(tree->name())).get();
    // Set before Refresh, so that parentless objects made while the tree wakes land in this scene.
    _active = scene;
    scene->_root = std::move(tree);
    scene->_root->_scene = scene;
    scene->_root->Refresh();
    onLoaded.Invoke(scene);
    return scene;
}

void Scenes::Unload(Scene* scene) {
    if (scene != persistent()) {
        _doomed.emplace_back(scene);
    }
}

void Scenes::UnloadAllNow() {
    while (_scenes.size() > 1) {
        UnloadNow(*_scenes.back());
    }
}

void* Scenes::Search(const TypeQuery& wanted, bool includeInactive, std::vector<void*>* all) const {
    const SearchScope scope = includeInactive ? SearchScope::AllChildren : SearchScope::ActiveChildren;
    for (const auto& scene : _scenes) {
        if (void* match = SearchComponents(*scene->_root, scope, wanted, all)) {
            return match;
        }
    }
    return nullptr;
}

void Scenes::DestroyPending() {
    // Callbacks may queue more, so the size is read at each step and late entries go in the same
    // pass.
    for (std::size_t i = 0; i < _doomed.size(); ++i) {
        Object* doomed = _doomed[i];
        if (auto* object = dynamic_cast<SceneObject*>(doomed)) {
            object->DestroyNow();
        } else if (auto* component = dynamic_cast<Component*>(doomed)) {
            component->sceneObject()->RemoveNow(*component);
        } else if (auto* scene = dynamic_cast<Scene*>(doomed)) {
            UnloadNow(*scene);
        }
    }
    _doomed.clear();
}

void Scenes::UnloadNow(Scene& scene) {
    // The tree is destroyed while its scene is still listed; erasing the entry then frees both.
    scene._root->DestroyNow();
    std::erase_if(_scenes, [&](const auto& loaded) { return loaded.get() == &scene; });
}

void Scenes::ShutDown() {
    DestroyPending();
    UnloadAllNow();
    persistent()->_root->DestroyNow();
    // DestroyNow does not free a tree that has no parent, so the children are released here.
    persistent()->_root->_children.clear();
    // An OnDestroy callback may have made a new scene through active(), hence the second round.
    UnloadAllNow();
}
