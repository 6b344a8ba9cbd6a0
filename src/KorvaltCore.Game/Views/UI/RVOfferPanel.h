#pragma once

#include "KorvaltCore.Game/API/UISfxPlayers.h"
#include "KorvaltCore.Game/Module.h"
#include "Scene/Component.h"
#include "Tweening/Tween.h"
#include "UI/Button.h"
#include "UI/Text.h"

namespace KorvaltCore::Game {

class LevelManager;

/// The buttons of every rewarded-video offer: watch, a no-thanks that waits a moment in the early levels, and a
/// continue that takes their place once the offer is settled. It only presents and signals; whoever embeds it decides
/// what a click means. One video an offer: the watch button goes dead on its first click.
class RVOfferPanel : public Component, public Injectable {
public:
    static constexpr float ScaleInSeconds = 0.3f;
    static constexpr float PulseScale = 1.1f;
    static constexpr float PulseSeconds = 0.5f;

    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

    virtual void Init(bool hideControls);
    void SetInteractableRVButton(bool value) { _btnRV->interactable = value; }
    virtual Sequence AppearAllAnimation(Sequence sequence = {});
    virtual Sequence AppearOfferAnimation(Sequence sequence = {});
    virtual Sequence AppearContinueAnimation(Sequence sequence = {});
    void SwitchToContinueAnimation();

    Text* txtRVTop() const { return _txtRVTop; }
    Text* txtRVBottom() const { return _txtRVBottom; }
    Text* txtContinue() const { return _txtContinue; }
    Text* txtNoThanks() const { return _txtNoThanks; }
    Button* btnRV() const { return _btnRV; }
    Button* btnContinue() const { return _btnContinue; }
    Button* btnNoThanks() const { return _btnNoThanks; }
    float delayForNoThanksButtonAppear = 0;

    TheSignal<> onRvClick;
    TheSignal<> onContinueClick;
    TheSignal<> onNoThanksClick;

protected:
    Sequence Begin(Sequence sequence) const;
    void AppendScaleIn(const Sequence& sequence, Button* button) const;
    void AppendNoThanksWait(const Sequence& sequence) const;

private:
    void Wire(Button* button, TheSignal<>& signal);

    Ref<Text> _txtRVTop;
    Ref<Text> _txtRVBottom;
    Ref<Text> _txtContinue;
    Ref<Text> _txtNoThanks;
    Ref<Button> _btnRV;
    Ref<Button> _btnContinue;
    Ref<Button> _btnNoThanks;
    int _disableNoThanksDelayAfterLevel = -1;
    Ref<IButtonUiClickSfxPlayer> _buttonUiClickSfxPlayer;
};

}
