#pragma once

#include "KorvaltCore.Game/Views/UI/Windows/GlassUIWindow.h"
#include "UI/Button.h"
#include "UI/PointerHandlers.h"

namespace KorvaltCore::Game {

class BonusLevelsModel;
class IAdsRVRunner;
class IButtonUiClickSfxPlayer;
class ILevelFailUISfxPlay;
class Level;
class RVOfferPanel;
class RVResultModel;
class ReviveController;

/// Marks the screens that end a level.
class ILevelEndWindow : public Interface {};

/// A screen that ends a level; a tap on it, once it has faded in fully, sends `onClick`. It is created hidden.
class LevelEndWindow : public Implements<GlassUIWindow, ILevelEndWindow, IPointerClickHandler> {
public:
    void OnPointerClick(PointerEvent* pointer) override;

    TheSignal<> onClick;
    bool allowOnClick = true;

protected:
    void Init() override;
    void OnDestroy() override;
};

/// The won level: a tap anywhere goes on.
class LevelWinWindow final : public LevelEndWindow {
public:
    void Describe(Fields& fields) override;

    RectTransform* tapToContinue() const { return _tapToContinue; }

protected:
    void ShowContent(Sequence /*sequence*/) override {}

private:
    Ref<RectTransform> _tapToContinue;
};

/// The failed level. On a story level, while a video can be shown, it offers to skip the level for one; a tap or
/// no-thanks then goes on after a short wait. Otherwise its one button plays the level again.
class LevelFailWindow final : public LevelEndWindow {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

    RVOfferPanel* rvOfferPanel() const { return _rvOfferPanel; }
    bool skipOffered() const { return _skipOffered; }

protected:
    void Init() override;
    void PlayShowSFX() override;
    void ShowContent(Sequence sequence) override;

private:
    void OnRvClick();

    Ref<Transform> _hintRounded;
    Ref<RVOfferPanel> _rvOfferPanel;
    Ref<IAdsRVRunner> rvRunner;
    Ref<Level> level;
    Ref<ILevelFailUISfxPlay> levelFailUISfxPlay;
    Ref<BonusLevelsModel> bonusLevelsModel;
    Ref<RVResultModel> _result;
    bool _skipOffered = false;
};

/// The failed level on a dark screen. With revive on, a video lets the level go on (and, with skip on, a second button
/// skips it for another video); with revive off, a video skips it. Without a video to offer, its button plays again.
class LevelDarkFailWindow final : public LevelEndWindow {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

    /// The panel the settings choose: revive's or skip's.
    RVOfferPanel* panel() const { return _panel; }
    Button* btnSkipInRevivePanel() const { return _btnSkipInRevivePanel; }
    bool videoOffered() const { return _videoOffered; }

protected:
    void Init() override;
    void PlayShowSFX() override;
    void ShowContent(Sequence sequence) override;

private:
    void RequestVideo(const std::string& placement, void (LevelDarkFailWindow::*onEarn)());
    void OnRvEarn();
    void SkipLevel();

    Ref<RVOfferPanel> _skipRvOfferPanel;
    Ref<RVOfferPanel> _reviveRvOfferPanel;
    Ref<Button> _btnSkipInRevivePanel;
    Ref<IAdsRVRunner> rvRunner;
    Ref<Level> level;
    Ref<IButtonUiClickSfxPlayer> buttonUiClickSfxPlayer;
    Ref<ILevelFailUISfxPlay> levelFailUISfxPlay;
    Ref<BonusLevelsModel> bonusLevelsModel;
    Ref<ReviveController> reviveController;

    Ref<RVOfferPanel> _panel;
    Ref<RVResultModel> _result;
    bool _revive = false;
    bool _videoOffered = false;
};

}
