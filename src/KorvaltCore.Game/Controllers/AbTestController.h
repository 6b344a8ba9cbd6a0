#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"

namespace KorvaltCore::Game {

class ICheatPanelGUI;
class IDebugLogConsole;
class RemoteConfigsAdaptController;

/// One A/B test: the remote service chooses a variant by number under the test's own key, and the game applies it. In
/// a build with the cheat tools, the panel shows the test and lets a tester switch variants, each followed by a restart
/// of the level.
///
///     class ShopLayoutTest final : public AbTestController {
///         std::string gameKey() const override { return "shopLayout"; }
///         std::string Process() override { ... return variant == 1 ? "Wide" : "Narrow"; } ... };
class AbTestController : public CoreController {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    void SetVariant(int value);

    int variant = 0;
    std::vector<std::string> variants;

protected:
    virtual std::string gameKey() const = 0;
    /// Applies the current variant, and names it.
    virtual std::string Process() = 0;
    virtual void SetDefault() = 0;
    virtual void EnableAll() = 0;
    virtual std::vector<std::string> GetVariants() = 0;

    void LogVariant(std::string_view name) const;
    void Log(std::string_view message) const;

    /// There only in a build with the cheat tools, as the panel is.
    Ref<IDebugLogConsole> debugLogConsole;

private:
    void DrawSection(float width, float height);
    static void RestartLevel();

    Ref<ICheatPanelGUI> cheatPanelGUI;
    Ref<RemoteConfigsAdaptController> remoteConfigsAdaptController;
};

}
