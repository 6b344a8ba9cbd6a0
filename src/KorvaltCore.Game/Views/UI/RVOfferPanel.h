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
    /// The button's scale-in, and then, with `pulse`, its endless pulse.
    void AppendScaleIn(const Sequence& sequence, Button* button, bool pulse = true) const;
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
    Ref<LevelManager> _levelManager;
    Ref<IButtonUiClickSfxPlayer> _buttonUiClickSfxPlayer;
};

}

namespace KorvaltCore::Haptic {
class IHapticService;
}

namespace KorvaltCore::Game {

/// An arrow that sweeps back and forth over sectors labelled with multipliers; the one under it counts.
class RVOfferMultiplierBar final : public Component {
public:
    struct Sector {
        void Describe(Fields& fields);

        float x = 1;
        Ref<RectTransform> rectTransform;
        Ref<Text> text;
    };

    void Describe(Fields& fields) override;

    void Play() { _playing = true; }
    void Stop() { _playing = false; }
    void Validate();
    Sequence PlaySelectAnimation(Sequence sequence = {});
    /// The selected sector's multiplier, or 1 before one is selected.
    float x() const { return _selectedSector ? _selectedSector->x : 1; }
    bool playing() const { return _playing; }

    TheSignalFloat onChange;

private:
    void Start() override;
    void Update() override;

    Ref<RectTransform> _rtArrow;
    std::vector<Sector> _sectors;
    Vector2 _arrowRange{-200, 200};
    float _speed = 3.14159265f;
    const Sector* _selectedSector = nullptr;
    float _time = 0;
    bool _playing = false;
};

/// The offer with a multiplier bar: the sector hit when the watch button is pressed multiplies the amount.
class RVOfferWithMultiplierPanel final : public RVOfferPanel {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& inject) override;

    void Init(bool hideControls) override;
    void SetCollectedSoftCurrency(int amount) { _collectedSC = amount; }
    void SetMultiplier(float x);
    Sequence AppearOfferAnimation(Sequence sequence = {}) override;
    Sequence AppearContinueAnimation(Sequence sequence = {}) override;
    RVOfferMultiplierBar* multiplierBar() const { return _multiplierBar; }

private:
    Ref<RVOfferMultiplierBar> _multiplierBar;
    Ref<IMultiplierTickUISfxPlay> _multiplierTickUISfxPlay;
    Ref<Haptic::IHapticService> _hapticService;
    int _collectedSC = 0;
};

}
