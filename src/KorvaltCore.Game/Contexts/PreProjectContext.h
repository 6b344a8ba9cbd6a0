#pragma once

#include "Injection/Context.h"
#include "KorvaltCore.Game/Module.h"

namespace KorvaltCore::Game {

/// Fills the static container, once, with what must exist before the project container or outlive it.
class PreProjectContext final : public Context {
public:
    enum class InitializeRoutine { Manual, OnProjectPreInstall, OnInstantiate };

    struct Statics {
        Event<> PreInstall;
        Event<> PostInstall;
        Event<> PreResolve;
        Event<> PostResolve;
        bool ValidateOnNextRun = false;
        Ref<PreProjectContext> instance;
    };

    static constexpr std::string_view ResourcePath = "PreProjectContext";
    static constexpr std::string_view ResourcePathOld = "PreProjectCompositionRoot";

    /// Called before the first scene loads; makes the context if the settings ask for it that early.
    static void InitializeOnLoad();
    /// Made on first use.
    static PreProjectContext& instance();
    static bool HasInstance() { return statics().instance; }
    static Statics& statics();

    void Describe(Fields& fields) override;
    Container& container() override { return Container::Static(); }

    void Initialize();
    void EnsureIsInitialized() {}
    bool initialized() const { return _initialized; }

    InitializeRoutine initializeRoutine = InitializeRoutine::Manual;

private:
    static void Instantiate();
    static const SceneObject* FindTemplate();

    void Awake() override { sceneObject()->KeepAcrossLoads(); }

    bool _initialized = false;
};

/// Markers for a game's own facades.
class KCProjectFacade : public Component {};

class KCSceneFacade : public Component {
protected:
    KCSceneFacade() = default;
};

}
