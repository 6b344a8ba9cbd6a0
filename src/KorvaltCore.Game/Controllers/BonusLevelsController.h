#pragma once

#include "KorvaltCore.Game/Controllers/Controllers.h"
#include "KorvaltCore.Game/SaveProperties/SaveRecords.h"

namespace KorvaltCore::Tools {
class EventCatcher;
}

namespace KorvaltCore::Game {

class BasicBonusLevelWindow;
class BonusLevelRunButton;
class BonusLevelWindow;
class BonusLevelsModel;
class IAdsRVRunner;
class IButtonUiClickSfxPlayer;
class LevelEndWindowController;
class LevelManager;
class RVResultModel;
class UIWindowFactory;

/// Every few story levels offers one level of the bonus collection, at once or, if declined, behind a HUD button for as
/// long as it stays unplayed. The chosen level replaces the next story level until it is won.
class BonusLevelsController final : public ControllerInternal {
public:
    void Inject(Injector& inject) override;
    void Construct() override;

    int bonusLevelIndex() const { return _bonusLevelIndex; }
    /// Whether the level now playing is a bonus level.
    bool isCurrLevelBonus() const;
    bool IsBonusLevelAvailable() const;
    bool IsTimeToPrompt() const;
    BonusLevelWindow* window() const { return _window; }

    void RunDialog(float delay);
    void Rv();
    void Play();
    void Cancel();

private:
    void PrepareToPlayBonusLevel();
    void ShowButton();
    void PlayClickSfx() const;
    int Level() const;

    Ref<Tools::EventCatcher> eventCatcher;
    Ref<LevelEndWindowController> levelEndWindowController;
    Ref<BonusLevelsModel> model;
    Ref<LevelManager> levelManager;
    Ref<UIWindowFactory> windowFactory;
    Ref<IAdsRVRunner> rvRunner;
    Ref<BonusLevelsSaveData> saveData;
    Ref<BonusLevelRunButton> runButton;
    Ref<IButtonUiClickSfxPlayer> buttonUiClickSfxPlayer;

    Ref<BonusLevelWindow> _window;
    Ref<RVResultModel> _result;
    int _bonusLevelIndex = 0;
};

}
