/*
 * Joins the cheat panel, the saved level number and the running scene's money. Construct hands
 * DrawSection to the panel, and the other draw methods run from inside it.
 */
#pragma once

#include "KorvaltCore.Game/API/ICheatPanelGUI.h"
#include "KorvaltCore.Game/Controllers/Controllers.h"

namespace KorvaltCore::Game {

class IDebugLogConsole;
class LevelManager;
class PlayerSoftCurrencyCollectModel;
struct GameComplexityTunerBiasSaveProperty;

/// The framework's section of the cheat panel: levels and money.
class KCCheatCommandsController final : public CoreController {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

private:
    void DrawSection(float width, float height);
    void DrawLevelSteps();
    void DrawLevelEntry();
    void DrawMoney();

    void SetLevel(std::int64_t levelNum);
    void SetTypedLevel();
    void RestartLevel();
    /// Null while no level is running.
    PlayerSoftCurrencyCollectModel* money() const;

    Ref<IDebugLogConsole> debugLogConsole;
    Ref<ICheatPanelGUI> cheatPanelGUI;
    Ref<GameComplexityTunerBiasSaveProperty> biasSaveProperty;
    Ref<LevelManager> levelManager;

    // The text of the level field, kept between draws; it counts from 1 and is parsed only when
    // "Set Level" is pressed.
    std::string _levelNumStr;
};

}
