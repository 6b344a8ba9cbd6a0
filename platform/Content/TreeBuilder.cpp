/*
 * Turns a template or scene file into a detached tree in two passes. `BuildObjects` applies the
 * innermost template first, so that an outer file's keys win, and meanwhile only notes in `_plans`
 * which components each object is to have; `CreateComponents` then makes them, parents before
 * their children. `ReadComponents` comes last, because a field's "@" reference needs its target to
 * exist already. Sources, scopes and plans are kept in the builder between the passes, so it must
 * live until the second one is done.
 */
#include "Content/TreeBuilder.h"

#include "Content/ContentStore.h"
#include "Content/Parameters.h"

#include <fmt/ranges.h>

namespace {

template <class T>
T Read(const Source& source) {
    T value{};
    FieldCodec<T>::Read(value, source);
    return value;
}

std::optional<Source> MemberOf(const Source& node, std::string_view key) {
    const Data* value = node.data.Find(key);
    return value ? std::optional(node.Member(key, *value)) : std::nullopt;
}

}

std::unique_ptr<SceneObject> TreeBuilder::BuildObjects(const std::string& path) {
    auto root = SceneObject::CreateDetached({});
    ApplyFile(*root, path, nullptr);
    CreateComponents(*root);
    return root;
}

void TreeBuilder::ReadComponents() {
    for (const PlannedComponent* planned : _created) {
        ReadFields(*planned->component, planned->layers, "enabled");
        // Each layer that mentions "enabled" sets it, so the outermost file that does so decides.
        // This happens after the component's fields are read.
        for (const Source& layer : planned->layers) {
            if (const auto enabled = MemberOf(layer, "enabled")) {
                planned->component->SetEnabled(Read<bool>(*enabled));
            }
        }
    }
}

void TreeBuilder::ApplyFile(SceneObject& object, const std::string& path, const Source* arguments) {
    const Source file = _store.File(path);
    const bool hasParameters = arguments || file.data.Find("parameters");
    // Parameters are filled in even without arguments if the file declares some. The filled-in
    // copy is kept in a deque, which does not move its elements when it grows at the end, so
    // references to earlier copies stay valid.
    const Source node{hasParameters ? _filledInFiles.emplace_back(FillInParameters(file, arguments)) : file.data,
                      file.where, file.links};

    _nesting.push_back(path);
    ApplyNode(object, node, object);
    _nesting.pop_back();

    // The fallback is the last part of the path: "Templates/Crate" gives "Crate". Without a slash,
    // `npos + 1` wraps to 0 and the whole path is used. An object that places this template can
    // still rename it, as its own keys are applied afterwards.
    if (!node.data.Find("name")) {
        object.SetName(path.substr(path.rfind('/') + 1));
    }
}

void TreeBuilder::ApplyNode(SceneObject& object, const Source& node, SceneObject& fileRoot) {
    node.Expect(Data::Kind::Map);
    const auto arguments = MemberOf(node, "with");
    // The template goes first and the node's own keys after it, so the node overrides what the
    // template says.
    if (const auto nested = MemberOf(node, "template")) {
        _store.RequireResource(*nested);
        const std::string& path = nested->data.text();
        // Only files still being applied count, so a template may be used many times side by side.
        // If A holds B and B holds A, the message ends in "A > B > A".
        if (std::ranges::find(_nesting, path) != _nesting.end()) {
            nested->Fail(fmt::format("templates nest in a cycle: {} > {}", fmt::join(_nesting, " > "), path));
        }
        // The nested file gets `object` as its own root, so "@" references written in it start
        // there and not at the root of the file that uses it.
        ApplyFile(object, path, arguments ? &*arguments : nullptr);
    } else if (arguments) {
        arguments->Fail("only an object with a \"template\" takes parameters");
    }
    ApplyKeys(object, node, fileRoot);
}

void TreeBuilder::ApplyKeys(SceneObject& object, const Source& node, SceneObject& fileRoot) {
    for (std::size_t i = 0; i < node.data.keys().size(); ++i) {
        const std::string& key = node.data.keys()[i];
        const Source value = node.Item(i);
        if (key == "name") {
            object.SetName(Read<std::string>(value));
        } else if (key == "active") {
            object.SetActive(Read<bool>(value));
        } else if (key == "layer") {
            object.layer = Read<Layer>(value);
        } else if (key == "position") {
            object.transform()->SetLocalPosition(Read<Vector3>(value));
        } else if (key == "rotation") {
            object.transform()->SetLocalRotation(Read<Quaternion>(value));
        } else if (key == "scale") {
            object.transform()->SetLocalScale(Read<Vector3>(value));
        } else if (key == "components") {
            PlanComponents(object, value, fileRoot);
        } else if (key == "children") {
            ApplyChildren(object, value, fileRoot);
        } else if (key != "template" && key != "with" && key != "overrides") {
            node.Fail(fmt::format("unknown key \"{}\"", key));
        }
    }
    // Overrides wait until the loop is done, wherever they are written, because they may name
    // objects that this node's "children" key has only just made.
    if (const auto overrides = MemberOf(node, "overrides")) {
        ApplyOverrides(object, *overrides, fileRoot);
    }
}

void TreeBuilder::ApplyChildren(SceneObject& object, const Source& children, SceneObject& fileRoot) {
    children.Expect(Data::Kind::List);
    for (std::size_t i = 0; i < children.data.items().size(); ++i) {
        Source child = children.Item(i);
        // A named child is shown by its name in error messages, as in "[Lid]" after the place of
        // the list.
        if (const Data* name = child.data.Find("name")) {
            child.where = fmt::format("{}[{}]", children.where, name->text());
        }
        // The name "Object" remains only if neither a "name" key nor a template gives another.
        ApplyNode(*object.Adopt(SceneObject::CreateDetached("Object")), child, fileRoot);
    }
}

void TreeBuilder::ApplyOverrides(SceneObject& object, const Source& overrides, SceneObject& fileRoot) {
    overrides.Expect(Data::Kind::Map);
    for (std::size_t i = 0; i < overrides.data.keys().size(); ++i) {
        const Source change = overrides.Item(i);
        const Transform* target = object.transform()->Find(overrides.data.keys()[i]);
        if (!target) {
            change.Fail("there is no such object to override");
        }
        if (change.data.Find("template")) {
            change.Fail("an override cannot change an object's template");
        }
        // The change is applied with the root of the overriding file, so its "@" references can
        // reach objects that the template knows nothing about.
        ApplyNode(*target->sceneObject(), change, fileRoot);
    }
}

void TreeBuilder::PlanComponents(SceneObject& object, const Source& components, SceneObject& fileRoot) {
    components.Expect(Data::Kind::Map);
    // One scope is made per object and file. The fields keep its address until `ReadComponents`,
    // which is why the scopes are in a deque: adding more does not move the earlier ones.
    const Scope& scope = _scopes.emplace_back(*this, fileRoot, object);
    auto& plan = _plans[&object];
    for (std::size_t i = 0; i < components.data.keys().size(); ++i) {
        const std::string& key = components.data.keys()[i];
        Source fields = components.Item(i);
        fields.links = &scope;

        const auto planned = std::ranges::find(plan, key, &PlannedComponent::key);
        // A null drops a component that an inner file planned. Its entry stays with no layers, and
        // `CreateComponents` skips it. If a file further out gives the same key fields again, they
        // become the first layer, without those from before the drop.
        if (!fields.data.Is(Data::Kind::Null)) {
            (planned == plan.end() ? plan.emplace_back(PlannedComponent{key}) : *planned).layers.push_back(fields);
        } else if (planned != plan.end()) {
            planned->layers.clear();
        } else {
            fields.Fail("there is no such component to drop");
        }
    }
}

void TreeBuilder::CreateComponents(SceneObject& object) {
    // The lookup also makes an empty plan for an object without components. `FindComponent` relies
    // on this, since its `at` throws for an object that has no entry.
    for (PlannedComponent& planned : _plans[&object]) {
        if (planned.layers.empty()) {
            continue;
        }
        // What follows a "#" only tells components of the same type apart: "Door#2" creates a
        // "Door". Without "#", `find` gives `npos` and the whole key is the type.
        auto made = ContentTypes::Create(std::string_view(planned.key).substr(0, planned.key.find('#')));
        // The type is checked before `release`, so `made` still owns and deletes the object if
        // `Fail` throws.
        if (!dynamic_cast<Component*>(made.get())) {
            planned.layers.front().Fail("unknown component type");
        }
        planned.component = object.AddComponent(std::unique_ptr<Component>(static_cast<Component*>(made.release())));
        _created.push_back(&planned);
    }
    for (const auto& child : object.children()) {
        CreateComponents(*child);
    }
}

// Gives null for a key that was never planned and also for a dropped component, whose pointer was
// never set.
Component* TreeBuilder::FindComponent(const SceneObject& object, std::string_view key) const {
    const auto& plan = _plans.at(&object);
    const auto planned = std::ranges::find(plan, key, &PlannedComponent::key);
    return planned == plan.end() ? nullptr : planned->component;
}

void* TreeBuilder::Scope::Resolve(const Source& source, const TypeQuery& wanted) const {
    if (!source.data.text().starts_with('@')) {
        return _builder._store.Resolve(source, wanted);
    }
    // For "@./Lid:Door#2" the reference is "./Lid:Door#2". The leading dot makes the search start
    // at the object that holds the field, instead of the file's root; "./Lid" is the path to find
    // and "Door#2" the component's key.
    const std::string_view reference = std::string_view(source.data.text()).substr(1);
    const auto colon = reference.find(':');
    const SceneObject& start = reference.starts_with('.') ? _holder : _fileRoot;
    const Transform* target = start.transform()->Find(reference.substr(0, colon));
    if (!target) {
        source.Fail(fmt::format("there is no object \"@{}\"", reference));
    }

    // Without a colon the wanted type alone selects what is returned; with one, the key picks a
    // single component, which must still fit that type.
    void* match = colon == reference.npos
                      ? ContentStore::Match(*target->sceneObject(), wanted)
                      : wanted.cast(_builder.FindComponent(*target->sceneObject(), reference.substr(colon + 1)));
    if (!match) {
        source.Fail(fmt::format("\"@{}\" holds no {}", reference, SimpleName(wanted.name)));
    }
    return match;
}

Source TreeBuilder::Scope::Constant(std::string_view table, const Source& source) const {
    return _builder._store.Constant(table, source);
}

void TreeBuilder::Scope::RequireResource(const Source& source) const {
    _builder._store.RequireResource(source);
}
