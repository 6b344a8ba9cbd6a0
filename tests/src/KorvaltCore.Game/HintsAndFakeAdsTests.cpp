/*
 * Plays hints and fake ads in a booted scene and checks when they appear, pause, pay out and go.
 * The fixture spawns elements under the main canvas, injects their dependencies and drives the
 * hints by dispatching state switches through the signal hub. The ad tests call Show on the view,
 * tap its buttons and let time run, then read its flags, its timer label and the events it raised.
 */
#include "KorvaltCore.Game/States/StateMachine.h"
#include "KorvaltCore.Game/Views/UI/Containers.h"
#include "KorvaltCore.Game/Views/UI/FakeAds.h"
#include "KorvaltCore.Game/Views/UI/Hints.h"
#include "KorvaltCore.Plugins/EventCatchers/EventCatcher.h"
#include "LevelSupport/LevelTest.h"
#include "LevelSupport/NamedState.h"
#include "TestSupport/Gestures.h"

namespace KorvaltCore::Game {
namespace {

class HintsAndFakeAdsTest : public LevelTest {
protected:
    void SetUp() override {
        Boot();
        RunFor(2s); // until the scene's cover has gone
    }

    /// An injected element on the main canvas.
    SceneObject* Add(std::string_view json) {
        SceneObject* element = Spawn(json, Find<MainCanvas>()->transform());
        container().InjectTree(*element);
        return element;
    }

    SceneObject* AddHint(std::string_view type) {
        // Doubled braces come out of fmt as single ones. The alpha starts at 0.4 so that a test
        // can see it rise.
        return Add(fmt::format(R"({{"components": {{"RectTransform": {{"size": 200}}, "CanvasGroup": {{"alpha": 0.4}},
            "{}": {{"_state": "Play"}}}}}})",
                               type));
    }

    void Switch(std::string id) {
        _states.push_back(std::make_unique<NamedState>(std::move(id)));
        hub().Get<KCSgnl::StateMachineSignals::Switch>().Dispatch(_states.back().get());
    }

    template <class T>
    T* AddAd(std::string_view name) {
        return Add(fmt::format(R"({{"template": "Templates/UI/FakeAds/{}"}})", name))->GetComponent<T>();
    }

    // Switch sends a raw pointer, so the states are kept here as long as the fixture lives;
    // unique_ptr keeps each address steady when the vector grows.
    std::vector<std::unique_ptr<State>> _states;
};

TEST_F(HintsAndFakeAdsTest, AHintStaysInSightForHalfASecondAfterItsStateAndGoesOnce) {
    // A Ref turns false once its object is destroyed, which is how the tests see a hint go.
    const Ref<SceneObject> hint = AddHint("DeactivateHintViewOnState");
    Switch("Start");
    RunFor(1s);
    ASSERT_TRUE(hint);
    Switch("Play");
    RunFor(0.3s);
    // The repeated switch must not start the wait anew: the hint has to be gone 0.6 s after the
    // first switch, which is only 0.3 s after this one.
    Switch("Play");
    ASSERT_TRUE(hint);
    EXPECT_GT(hint->GetComponent<CanvasGroup>()->alpha, 0.4f);
    RunFor(0.3s);
    EXPECT_FALSE(hint);
    RunFor(0.5s);
    // A switch that comes after the hint has gone must find no listener left behind; the test
    // passes by getting through it.
    Switch("Play");
}

TEST_F(HintsAndFakeAdsTest, ADragHintGoesAtTheFirstDragInItsState) {
    const Ref<SceneObject> hint = AddHint("DeactivateHintViewOnStateWithDrag");
    // A drag made before the state is entered does not count, and neither does entering the state
    // twice without a drag.
    Gestures::Drag({100, 300}, {300, 300});
    RunFor(1s);
    ASSERT_TRUE(hint);
    Switch("Play");
    Switch("Play");
    RunFor(1s);
    ASSERT_TRUE(hint);
    Gestures::Drag({100, 300}, {300, 300});
    RunFor(0.6s);
    EXPECT_FALSE(hint);
}

TEST_F(HintsAndFakeAdsTest, AFakeInterstitialOpensAtOnceAndClosesByItsButton) {
    auto* ad = AddAd<FakeInterstitial>("FakeInterstitial");
    EXPECT_FALSE(ad->sceneObject()->activeSelf());
    int opened = 0;
    int closed = 0;
    ad->onOpen.On(this, [&] { ++opened; });
    ad->onClose.On(this, [&] { ++closed; });
    ad->Show(2);
    EXPECT_TRUE(ad->sceneObject()->activeSelf());
    RunFor(0.05s);
    EXPECT_EQ(opened, 0);
    RunFor(0.1s);
    EXPECT_EQ(opened, 1);
    Screenshot("FakeInterstitial");
    ASSERT_TRUE(Gestures::Tap(ad->transform()->Find("Close")));
    EXPECT_FALSE(ad->sceneObject()->activeSelf());
    EXPECT_EQ(closed, 1);
}

TEST_F(HintsAndFakeAdsTest, AFakeVideoCountsDownWholeSecondsAndGrantsItsAmount) {
    auto* ad = AddAd<FakeRV>("FakeRV");
    std::vector<int> earned;
    ad->onEarn.On(this, [&](int amount) { earned.push_back(amount); });
    std::set<int> lengths;
    for (int showing = 0; showing < 40; ++showing) {
        ad->Show();
        const double before = Time::unscaledTime();
        ASSERT_TRUE(RunUntil([&] { return ad->timeout(); }, 10s));
        // The cast drops the fraction, so a measured 4.02 s counts as 4. The length varies between
        // showings, and the many rounds give each of the lengths 3 to 7 a chance to turn up.
        lengths.insert(static_cast<int>(Time::unscaledTime() - before));
        ad->Hide();
    }
    EXPECT_EQ(lengths, (std::set<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(earned.size(), 40);
    EXPECT_EQ(earned.front(), 100);
}

TEST_F(HintsAndFakeAdsTest, ClosingAFakeVideoEarlyAsksAndHoldsTheTimer) {
    auto* ad = AddAd<FakeRV>("FakeRV");
    int earned = 0;
    ad->onEarn.On(this, [&] { ++earned; });
    const auto* timer = ad->transform()->Find("Timer/Text")->sceneObject()->GetComponent<Text>();
    ad->Show();
    Time::SetTimeScale(0); // the video plays on while the game stands still
    RunFor(1s);
    Screenshot("FakeRV");
    ASSERT_TRUE(Gestures::Tap(ad->transform()->Find("Close")));
    EXPECT_TRUE(ad->paused());
    Screenshot("FakeRVWarning");
    const std::string held = timer->text();
    // Longer than the longest count of 7 s, so a timer that still ran would time out and pay
    // during this wait.
    RunFor(9s);
    EXPECT_EQ(timer->text(), held);
    EXPECT_EQ(earned, 0);

    ASSERT_TRUE(Gestures::Tap(ad->transform()->Find("Warn/Panel/Buttons/No")));
    EXPECT_FALSE(ad->transform()->Find("Warn")->sceneObject()->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return ad->timeout(); }, 8s));
    EXPECT_EQ(earned, 1);
    // After the timeout the same button closes the ad directly, with no warning in between.
    ASSERT_TRUE(Gestures::Tap(ad->transform()->Find("Close")));
    EXPECT_FALSE(ad->sceneObject()->activeSelf());
}

TEST_F(HintsAndFakeAdsTest, AFakeVideoShownAgainStartsAFreshCountWithItsTimerInSight) {
    auto* ad = AddAd<FakeRV>("FakeRV");
    const auto* timer = ad->transform()->Find("Timer/Text")->sceneObject();
    ad->Show();
    ASSERT_TRUE(RunUntil([&] { return ad->timeout(); }, 10s));
    EXPECT_FALSE(timer->activeSelf());
    ad->Hide();

    // Shown again after a timeout, the timer shows again.
    ad->Show();
    Step();
    EXPECT_TRUE(timer->activeSelf());
    EXPECT_FALSE(ad->timeout());

    // Closed through the warning, the next showing is not held by it.
    ASSERT_TRUE(Gestures::Tap(ad->transform()->Find("Close")));
    ASSERT_TRUE(Gestures::Tap(ad->transform()->Find("Warn/Panel/Buttons/Yes")));
    EXPECT_FALSE(ad->sceneObject()->activeSelf());
    // Show must clear the pause and the warning left from the last closing, or the new count would
    // stand still.
    ad->Show();
    EXPECT_FALSE(ad->paused());
    EXPECT_FALSE(ad->transform()->Find("Warn")->sceneObject()->activeSelf());
    EXPECT_TRUE(RunUntil([&] { return ad->timeout(); }, 8s));
}

}
}
