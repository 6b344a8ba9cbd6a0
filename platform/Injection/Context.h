#pragma once

#include "Injection/Container.h"

/// A component that adds bindings to a context's container. It is injected first, from what is bound so far.
class Installer : public Component, public Injectable {
public:
    void Inject(Injector& inject) override { inject(container); }
    virtual void InstallBindings() = 0;

protected:
    Ref<Container> container;
};

/// A component that fills a container and injects the objects in its care. Its installers are those on its own object,
/// in order, followed by its `installers` list.
///
///     "components": { "ObjectContext": {}, "UpgradeSpotInstaller": { "_view": "@" }, "UpgradeSpotView": {} }
class Context : public Component {
public:
    void Describe(Fields& fields) override;

    /// Throws until the context has run.
    virtual Container& container();

    std::vector<Ref<Installer>> installers;

protected:
    /// Makes the context's own container, installs it and resolves it.
    void RunUnder(Container& parent);
    /// Queues the objects in its care, binds what their `SceneBinding`s name, and runs the installers.
    void Install();
    /// The roots of the trees in its care.
    virtual std::vector<SceneObject*> rootObjects() const { return {sceneObject()}; }
    void OnDestroy() override;

private:
    std::unique_ptr<Container> _container;
};

/// The container that lives as long as the app, made from the template "ProjectContext" when a scene first needs it.
class ProjectContext final : public Context {
public:
    static ProjectContext& instance();
    /// Raised just before its installers run.
    static Event<>& onPreInstall();
};

/// The container of a scene. No other object of the scene starts before it has run.
class SceneContext final : public Context {
public:
    void Describe(Fields& fields) override;

    void Run();
    bool hasRun() const { return _hasRun; }

private:
    void Awake() override;
    void Start() override;
    std::vector<SceneObject*> rootObjects() const override { return sceneObject()->scene()->rootObjects(); }

    bool _autoRun = true;
    bool _hasRun = false;
};

/// The container of one object and all below it. It runs when the enclosing container injects it, active or not.
class ObjectContext final : public Context, public Injectable {
public:
    void Inject(Injector& inject) override { inject(_parent); }
    void Construct() override { RunUnder(*_parent); }

private:
    Ref<Container> _parent;
};

/// Binds authored components into a context, each under its class, its bases and its interfaces.
///
///     "SceneBinding": { "_components": ["@.:CashierDeskView"], "_context": "Scene" }
class SceneBinding final : public Component {
public:
    /// The context that injects this object, the one around that, or the scene's.
    enum class Target { Nearest, Parent, Scene };

    void Describe(Fields& fields) override;

    void InstallIfMeantFor(Context& context) const;

private:
    std::vector<Ref<Component>> _components;
    std::string _id;
    Target _context = Target::Nearest;
};
