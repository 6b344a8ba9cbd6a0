#pragma once

#include "KorvaltCore.Game/Configs/KCTheme.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/SaveProperties/SaveKeys.h"

namespace KorvaltCore::Game {

/// Something in the scene that dresses itself for the level's theme.
class ILevelThemeApplier : public Interface {
public:
    virtual void Apply(int themeIndex) = 0;
};

/// Gives the scene the next theme of the list every few levels, wrapping round, unless the level brings its own.
class LevelThemeController final : public Implements<ControllerInternal, IInitializable, IDisposable> {
public:
    /// The theme of a level number, before a level's own theme is considered.
    static int ThemeIndex(int levelNum);

    void Inject(Injector& inject) override;
    void Initialize() override;
    void Dispose() override;

    KCTheme* theme() const { return _theme.get(); }

private:
    Ref<LevelNumSaveProperty> levelNum;
    std::vector<Ref<ILevelThemeApplier>> appliers;
    Ref<Container> container;

    std::unique_ptr<KCTheme> _theme; // a copy of the asset, so that it may keep state for the scene
};

}
