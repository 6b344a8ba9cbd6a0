#pragma once

#include "KorvaltCore.Game/API/ICheatPanelGUI.h"
#include "KorvaltCore.Game/Core/CoreBehaviour.h"
#include "Rendering/Light.h"

namespace KorvaltCore::Game {

/// A section of the cheat panel that switches off what may be costing frames.
class PerformanceCheats final : public InjCoreBehaviour {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override { inject.Optional(cheatPanelGUI); }
    void Construct() override;

private:
    void DrawSection();
    void DrawRenderingSwitches();

    Ref<ICheatPanelGUI> cheatPanelGUI;

    Ref<Light> _directionLight;
    Ref<PostProcessVolume> _ppVolume;
    std::vector<Ref<SceneObject>> _gameObjects;
};

}
