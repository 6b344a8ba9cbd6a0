#pragma once

#include "Core/Fields.h"
#include "Scene/SceneObject.h"

#include <deque>

class ContentStore;

/// Makes the tree of objects that a template or scene file describes. It works in two steps, because a field may refer
/// to any object of the tree: first the objects and their components, then the components' fields.
class TreeBuilder {
public:
    explicit TreeBuilder(ContentStore& store) : _store(store) {}

    std::unique_ptr<SceneObject> BuildObjects(const std::string& path);
    void ReadComponents();

private:
    /// What "@" references mean for the fields that one file gives to one object.
    class Scope final : public Links {
    public:
        Scope(const TreeBuilder& builder, SceneObject& fileRoot, SceneObject& holder)
            : _builder(builder), _fileRoot(fileRoot), _holder(holder) {}

        void* Resolve(const Source& source, const TypeQuery& wanted) const override;
        Source Constant(std::string_view table, const Source& source) const override;
        void RequireResource(const Source& source) const override;

    private:
        const TreeBuilder& _builder;
        SceneObject& _fileRoot;
        SceneObject& _holder;
    };

    struct PlannedComponent {
        std::string key;
        /// What each file says about it, the innermost template first.
        std::vector<Source> layers;
        Component* component = nullptr;
    };

    void ApplyFile(SceneObject& object, const std::string& path, const Source* arguments);
    void ApplyNode(SceneObject& object, const Source& node, SceneObject& fileRoot);
    void ApplyKeys(SceneObject& object, const Source& node, SceneObject& fileRoot);
    void ApplyChildren(SceneObject& object, const Source& children, SceneObject& fileRoot);
    void ApplyOverrides(SceneObject& object, const Source& overrides, SceneObject& fileRoot);
    void PlanComponents(SceneObject& object, const Source& components, SceneObject& fileRoot);
    void CreateComponents(SceneObject& object);
    Component* FindComponent(const SceneObject& object, std::string_view key) const;

    ContentStore& _store;
    std::vector<std::string> _nesting; // the files being applied, outermost first
    std::deque<Data> _filledInFiles;
    std::deque<Scope> _scopes;
    std::unordered_map<const SceneObject*, std::deque<PlannedComponent>> _plans;
    std::vector<const PlannedComponent*> _created; // in hierarchy order
};
