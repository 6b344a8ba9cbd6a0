#pragma once

#include "KorvaltCore.Game/Views/UI/Windows/GlassUIWindow.h"
#include "UI/PointerHandlers.h"

namespace KorvaltCore::Game {

class BonusLevelsModel;
class IAdsRVRunner;
class Level;
class RVOfferPanel;
class RVResultModel;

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
    void ShowContent(Sequence sequence) override;

private:
    void OnRvClick();

    Ref<Transform> _hintRounded;
    Ref<RVOfferPanel> _rvOfferPanel;
    Ref<IAdsRVRunner> rvRunner;
    Ref<Level> level;
    Ref<BonusLevelsModel> bonusLevelsModel;
    Ref<RVResultModel> _result;
    bool _skipOffered = false;
};

}
