/*
 * Placeholder ads that open and close by switching their scene object on and off, and report it
 * through signals. The base turns the close button into `onClick`; the interstitial answers by
 * hiding, the rewarded one by checking its countdown first. That countdown starts in OnEnable() on
 * activation, and `onEarn` is sent when it runs out, not when the window closes.
 */
#include "KorvaltCore.Game/Views/UI/FakeAds.h"

#include "Core/Time.h"
#include "KorvaltCore.Plugins/Extensions/VectorExtensions.h"
#include "Tweening/Tween.h"

namespace KorvaltCore::Game {

CONTENT_TYPE(FakeInterstitial);
CONTENT_TYPE(FakeRV);

namespace {

constexpr float OpenSignalSeconds = 0.1f;

}

void FakeAd::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("_btnClose", _btnClose);
}

void FakeAd::Init() {
    _btnClose->onClick.Add(this, [this] { onClick.Dispatch(); });
    sceneObject()->SetActive(false);
}

void FakeAd::Show(float) {
    sceneObject()->SetActive(true);
    Tween::DelayedCall(OpenSignalSeconds, {this, [this] { onOpen.Dispatch(); }});
}

void FakeAd::Hide(float) {
    sceneObject()->SetActive(false);
    onClose.Dispatch();
}

void FakeInterstitial::Init() {
    FakeAd::Init();
    onClick.On(this, [this] { Hide(); });
}

void FakeRV::Describe(Fields& fields) {
    FakeAd::Describe(fields);
    fields("_earnAmount", _earnAmount);
    fields("_timerMinMax", _timerMinMax);
    fields("_txtTimer", _txtTimer);
    fields("_warnPanel", _warnPanel);
    fields("_btnYes", _btnYes);
    fields("_btnNo", _btnNo);
}

void FakeRV::Init() {
    FakeAd::Init();
    onClick.On(this, &FakeRV::OnCloseClicked);
    _btnNo->onClick.Add(this, &FakeRV::Resume);
    _btnYes->onClick.Add(this, [this] { Hide(); });
}

void FakeRV::OnEnable() {
    // Every showing is a fresh video: the timer in sight, and no question left open from the last one.
    _txtTimer->sceneObject()->SetActive(true);
    // Closing through the yes button leaves `_paused` set, and a new count would then never
    // advance.
    Resume();
    StartRoutine(Countdown(static_cast<float>(Tools::VectorExtensions::RandomXY(_timerMinMax))));
}

void FakeRV::OnCloseClicked() {
    // Once the count has run out there is nothing to lose, so no question is asked.
    if (_timeout) {
        Hide();
        return;
    }
    _warnPanel->SetActive(true);
    _paused = true;
}

void FakeRV::Resume() {
    _paused = false;
    _warnPanel->SetActive(false);
}

Routine FakeRV::Countdown(float seconds) {
    _timeout = false;
    while (seconds >= 0) {
        if (!_paused) {
            _txtTimer->SetText(fmt::format("{:05.2f}", seconds));
            // Time comes off only while unpaused, so after Resume() the count goes on from the
            // value it was held at.
            seconds -= Time::unscaledDeltaTime();
        }
        co_await NextFrame();
    }
    _timeout = true;
    _txtTimer->sceneObject()->SetActive(false);
    onEarn.Dispatch(_earnAmount);
}

}
