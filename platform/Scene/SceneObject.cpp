/*
 * Builds, copies, moves and destroys trees of objects, and keeps each object's scene and active
 * state in step with its parent's. Adopt attaches a subtree and Detach takes it off; Refresh
 * settles the flags of the whole subtree before it runs the callbacks now due. Destroy only queues
 * the object with Scenes, which later calls DestroyNow. Copies are inert until Place adopts them
 * into an active tree.
 */
#include "Scene/SceneObject.h"

#include "Core/Delay.h"
#include "Core/Fields.h"
#include "Scene/Scene.h"

namespace {

int liveObjectCount = 0;

using ComponentPairs = std::vector<std::pair<Component*, const Component*>>;

/// Copies objects and makes their components, whose fields are copied once every copy is known.
std::unique_ptr<SceneObject> CloneStructure(const SceneObject& original, CopyMap& copies, ComponentPairs& pairs) {
    auto copy = SceneObject::CreateDetached(original.name());
    copy->SetActive(original.activeSelf());
    copy->layer = original.layer;
    copy->transform()->SetLocalPosition(original.transform()->localPosition());
    copy->transform()->SetLocalRotation(original.transform()->localRotation());
    copy->transform()->SetLocalScale(original.transform()->localScale());
    copies[&original] = copy.get();
    copies[original.transform()] = copy->transform();

    for (const auto& owned : original.components()) {
        const Component& component = *owned;
        auto made = ContentTypes::Create(typeid(component));
        if (!made) {
            throw std::logic_error(
                fmt::format("{} cannot be copied: it is not a content type.", TypeName(typeid(component))));
        }
        Component* added = copy->AddComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
        added->SetEnabled(component.enabled());
        copies[&component] = added;
        pairs.emplace_back(added, &component);
    }
    for (const auto& child : original.children()) {
        copy->Adopt(CloneStructure(*child, copies, pairs));
    }
    return copy;
}

SceneObject* Place(std::unique_ptr<SceneObject> object, Transform* parent) {
    return parent ? parent->sceneObject()->Adopt(std::move(object)) : Scenes::Get().active()->Adopt(std::move(object));
}

}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {
    // The transform is a member and not an entry in _components, so AddComponent never sets this
    // for it.
    _transform._sceneObject = this;
    ++liveObjectCount;
}

SceneObject::~SceneObject() {
    --liveObjectCount;
}

int SceneObject::LiveCount() {
    return liveObjectCount;
}

SceneObject* SceneObject::Create(std::string name, Transform* parent) {
    return Place(CreateDetached(std::move(name)), parent);
}

std::unique_ptr<SceneObject> SceneObject::CreateDetached(std::string name) {
    return std::unique_ptr<SceneObject>(new SceneObject(std::move(name)));
}

std::unique_ptr<SceneObject> SceneObject::Clone() const {
    CopyMap copies;
    ComponentPairs pairs;
    auto copy = CloneStructure(*this, copies, pairs);
    // Fields wait until the whole tree is copied, since a component may refer to an object that
    // comes later in it.
    for (const auto& [to, from] : pairs) {
        CopyFields(*to, *from, copies);
    }
    return copy;
}

SceneObject* SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject* adopted = _children.emplace_back(std::move(child)).get();
    // Refresh reads the scene and active state through _parent, so this must come first.
    adopted->_parent = this;
    adopted->_transform.Invalidate();
    adopted->Refresh();
    NotifyChildrenChanged();
    return adopted;
}

std::string SceneObject::path() const {
    const Transform* parent = _transform.parent();
    return parent ? parent->sceneObject()->path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) {
        Refresh();
        if (_parent) {
            _parent->NotifyChildrenChanged();
        }
    }
}

Component* SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component* added = _components.emplace_back(std::move(component)).get();
    // SyncState may run Awake at once, which can already ask for its object.
    added->_sceneObject = this;
    added->SyncState();
    return added;
}

void SceneObject::Destroy(float delay) {
    if (!_scene) {
        throw std::logic_error(fmt::format("The template \"{}\" cannot be destroyed.", path()));
    }
    if (delay > 0) {
        Delay::Scaled(delay, {this, [this] { Destroy(); }});
    } else {
        Scenes::Get()._doomed.emplace_back(this);
    }
}

void SceneObject::KeepAcrossLoads() {
    Scenes::Get().persistent()->MoveToRoot(*this);
}

void SceneObject::MoveUnder(SceneObject& parent) {
    // Saved because Detach clears _parent, which must not be null here. Detach leaves the scene
    // and active flags alone, so a move between two active parents disables and enables nothing.
    SceneObject* previous = _parent;
    parent.Adopt(Detach());
    previous->NotifyChildrenChanged();

    std::vector<Component*> components;
    Gather(components);
    for (Component* component : components) {
        Log::Guard([&] { component->OnParentChanged(); });
    }
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = _parent->_children;
    const auto place = siblings.begin() + _transform.siblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    return self;
}

// Flags first, callbacks second: a callback sees a settled subtree, and may change it without
// disturbing the walk.
void SceneObject::Refresh() {
    std::vector<Component*> affected;
    RefreshFlags(affected);
    for (Component* component : affected) {
        component->SyncState();
    }
}

void SceneObject::RefreshFlags(std::vector<Component*>& affected) {
    Scene* scene = _parent ? _parent->_scene : _scene;
    // A switched-on child of an inactive parent comes out inactive, as does a dying object.
    // Without a parent, it takes a scene to be active.
    const bool active = _activeSelf && !_dying && (_parent ? _parent->_activeInHierarchy : scene != nullptr);
    // If nothing changed for a child, nothing changed below it either. A root is never skipped:
    // its _scene is set by hand, and its children may not have it yet.
    if (scene == _scene && active == _activeInHierarchy && _parent) {
        return;
    }
    _scene = scene;
    if (std::exchange(_activeInHierarchy, active) != active) {
        for (const auto& component : _components) {
            affected.push_back(component.get());
        }
    }
    for (const auto& child : _children) {
        child->RefreshFlags(affected);
    }
}

void SceneObject::Gather(std::vector<Component*>& components) const {
    for (const auto& component : _components) {
        components.push_back(component.get());
    }
    for (const auto& child : _children) {
        child->Gather(components);
    }
}

void SceneObject::NotifyChildrenChanged() {
    for (std::size_t i = 0; _scene && !_dying && i < _components.size(); ++i) {
        Log::Guard([&] { _components[i]->OnChildrenChanged(); });
    }
}

void SceneObject::DestroyNow() {
    // Dying forces the subtree inactive, so its live components are disabled before any is told of
    // its destruction.
    _dying = true;
    Refresh();

    // The callbacks may move objects into the dying tree, or out of it.
    for (bool notifiedAny = true; notifiedAny;) {
        notifiedAny = false;
        std::vector<Component*> components;
        Gather(components);
        for (Component* component : components) {
            // A component that an earlier callback moved out is spared. Under a scene's hidden
            // root the scene decides this, elsewhere the ancestry.
            const bool stillInside = isSceneRoot() ? component->_sceneObject->_scene == _scene
                                                   : component->transform()->IsChildOf(&_transform);
            if (!component->_destroyed && stillInside) {
                component->NotifyDestroyed();
                notifiedAny = true;
            }
        }
    }

    ExpireTree();
    // Detach().reset() frees this object, so the parent is held in a local and no member is
    // touched afterwards. A scene's root has no parent and stays with its scene.
    if (SceneObject* parent = _parent) {
        Detach().reset();
        parent->NotifyChildrenChanged();
    }
}

void SceneObject::RemoveNow(Component& component) {
    // Notified while the object still owns it; after the erase the reference is dangling.
    component.NotifyDestroyed();
    component.Expire();
    std::erase_if(_components, [&](const auto& owned) { return owned.get() == &component; });
}

void SceneObject::ExpireTree() {
    Expire();
    // Gather leaves transforms out, so DestroyNow does not notify them, and the routines they host
    // are stopped here.
    _transform.StopAllRoutines();
    _transform.Expire();
    for (const auto& component : _components) {
        component->Expire();
    }
    for (const auto& child : _children) {
        child->ExpireTree();
    }
}

SceneObject* Instantiate(const SceneObject* original, Transform* parent, const std::optional<Placement>& placement) {
    if (!original) {
        throw std::invalid_argument("There is no template to instantiate.");
    }
    auto copy = original->Clone();
    copy->SetName(original->name() + "(Clone)");
    if (placement) {
        Transform& transform = *copy->transform();
        // Adopt keeps the local pose, so the world pose is converted before Place, and Awake
        // already sees it. Under an unrotated, unscaled parent at (2, 0, 0), position (5, 0, 0)
        // becomes (3, 0, 0).
        transform.SetLocalPosition(parent ? parent->InverseTransformPoint(placement->position) : placement->position);
        // The conjugate undoes the parent's unit rotation: with the parent at 90 degrees and 120
        // wanted about the same axis, the local angle is 30.
        transform.SetLocalRotation(parent ? glm::conjugate(parent->rotation()) * placement->rotation
                                          : placement->rotation);
    }
    return Place(std::move(copy), parent);
}

Component* CounterpartIn(const SceneObject& copy, const Component& original) {
    const auto& components = original.sceneObject()->components();
    const auto place = std::ranges::find(components, &original, &std::unique_ptr<Component>::get);
    // Clone keeps the order of components, so the position carries over: the third maps to index
    // 2. An original that is not in the list is taken to be the transform.
    return place == components.end() ? copy.transform() : copy.components()[place - components.begin()].get();
}
