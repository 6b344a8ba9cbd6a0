/*
 * Checks how windows, overlay screens and the transition cover are made, shown, hidden and
 * destroyed. The fixture registers a dialog template, waits until the boot cover has lifted and
 * then writes each window signal as a word into one string, so a test can compare the whole
 * sequence at once. Windows come from the factory, through a callback when asked for by id and
 * directly when a loaded template is given. Weak references held by the tests reveal when a window
 * is destroyed.
 */
#include "KorvaltCore.Game/Controllers/OverlayScreenController.h"
#include "KorvaltCore.Game/Controllers/PauseController.h"
#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.Game/Views/UI/TransitionOverlays/TransitionOverlayManager.h"
#include "KorvaltCore.Game/Views/UI/Windows/GlassUIWindow.h"
#include "KorvaltCore.Game/Views/UI/Windows/LevelStartWindow.h"
#include "KorvaltCore.Game/Views/UI/Windows/UIDialogWindow.h"
#include "KorvaltCore.Plugins/EventCatchers/EventCatcher.h"
#include "LevelSupport/LevelTest.h"
#include "TestSupport/Gestures.h"

namespace KorvaltCore::Game {
namespace {

// Adds nothing to the dialog; it gives the template a concrete type that the factory can be asked
// for.
class NoteDialog final : public UIDialogWindow {};

class ResultScreen final : public GlassUIWindow {
public:
    // Empty until the window reaches its content, which lets a test tell "never shown" from a
    // time.
    std::optional<float> contentShownAt;

private:
    void ShowContent(Sequence) override { contentShownAt = Time::time(); }
};

// Registered so that the templates below can name these types.
CONTENT_TYPE(NoteDialog);
CONTENT_TYPE(ResultScreen);

class WindowTest : public LevelTest {
protected:
    void SetUp() override {
        // Builds on the shared dialog template and adds a Buy button to its panel. The dialog
        // ignores the time scale, since a pausing dialog must still appear while game time stands
        // still.
        WriteContent("Note", R"({"template": "Templates/UI/Dialog",
            "components": {"NoteDialog": {"_overlay": "@Overlay", "_dialog": "@Panel", "_btnClose": "@Panel/Close",
                "_txtCaption": "@Panel/Header/Caption", "_hideOnCloseClick": true, "_ignoreTimeScale": true}},
            "overrides": {"Panel": {"children": [{"name": "Buy", "template": "Templates/UI/Button"}]}}})");
        configure = [](GameCoreSettings& settings) {
            // The id is listed twice on purpose. The first entry wins: dialogs open by this id
            // although the second entry points to an asset that does not exist.
            settings.uiWindows.templateRefs = {{"Note", AssetReference("Note")}, {"Note", AssetReference("Missing")}};
        };
        Boot();
        // While the cover is up it would catch the taps. Recording begins after this wait, so each
        // test starts with an empty string.
        RunFor(0.7s); // the cover lifts
        factory = Resolve<UIWindowFactory>();

        namespace Signals = KCSgnl::IUIWindowSignals;
        Record<Signals::Created>("created");
        Record<Signals::ShowStart>("showing");
        Record<Signals::ShowComplete>("shown");
        Record<Signals::HideStart>("hiding");
        Record<Signals::HideComplete>("hidden");
    }

    template <class Signal>
    void Record(std::string word) {
        // The word is captured by value, because the listener outlives this call.
        hub().Get<Signal>().On(this, [this, word] { heard += heard.empty() ? word : " " + word; });
    }

    // Returns a window that has been made but not shown. The callback writes into a local
    // variable, so the wait must come before the return.
    Ref<NoteDialog> Create(bool pause = false) {
        Ref<NoteDialog> dialog;
        factory->Create<NoteDialog>("Note", {this, [&](NoteDialog* made) { dialog = made; }}, pause);
        EXPECT_TRUE(RunUntil([&] { return dialog != nullptr; }, 1s));
        return dialog;
    }

    Ref<NoteDialog> Open(bool pause = false) {
        const Ref dialog = Create(pause);
        dialog->Show();
        // Long enough for the showing to complete, so callers get a dialog that has already sent
        // "shown".
        RunFor(0.6s);
        return dialog;
    }

    bool paused() const { return Resolve<PauseController>()->paused(); }

    Ref<UIWindowFactory> factory;
    std::string heard;
};

TEST_F(WindowTest, ADialogOpenedByIdPausesTheGameUntilItsCloseButtonIsTapped) {
    const Ref dialog = Open(/*pause*/ true);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(heard, "created showing shown");
    // A tap outside the panel neither reaches the scene nor closes the dialog, whose close button
    // is still there to be tapped below.
    Gestures::TapAt({20, 20});
    EXPECT_FALSE(EventSystem::FindTouchPoint(*Find<EventCatcher>()->sceneObject())) << "it is modal";

    ASSERT_TRUE(Gestures::Tap(dialog->btnClose()));
    // The pause ends as soon as hiding begins, not when the window is gone.
    EXPECT_FALSE(paused());
    RunFor(1.1s);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(dialog.IsDestroyed());
    EXPECT_EQ(heard, "created showing shown hiding hidden");
    EXPECT_TRUE(Gestures::Tap(Find<EventCatcher>()));
}

TEST_F(WindowTest, ADialogKeepsItsTimesAndHidesOnlyOnce) {
    const Ref dialog = Create();
    auto* buy = dialog->transform()->Find("Panel/Buy")->GetComponent<Button>();
    int purchases = 0;
    buy->onClick.Add(this, [&] {
        ++purchases;
        dialog->Hide();
    });

    // The argument is a delay. At 0.45 s the dialog is still inactive, at 0.95 s it is still
    // opening, and at 1.05 s it is done, so opening takes about half a second after the delay.
    dialog->Show(0.5f);
    RunFor(0.45s);
    EXPECT_FALSE(dialog->sceneObject()->activeSelf());
    RunFor(0.5s);
    EXPECT_EQ(heard, "created showing");
    RunFor(0.1s);

    ASSERT_TRUE(Gestures::Tap(buy));
    // The second tap still lands on the button, but a dialog that is hiding no longer passes
    // clicks on, so there is one purchase. The extra Hide neither restarts the hiding nor repeats
    // its signals.
    ASSERT_TRUE(Gestures::Tap(buy));
    dialog->Hide();
    RunFor(0.25s);
    EXPECT_EQ(heard, "created showing shown hiding");
    RunFor(0.1s);
    EXPECT_TRUE(dialog.IsDestroyed());
    EXPECT_EQ(heard, "created showing shown hiding hidden");
    EXPECT_EQ(purchases, 1);
}

TEST_F(WindowTest, AWindowClosedWhileItOpensLeavesWithoutFinishingItsOpening) {
    const Ref dialog = Create();
    dialog->Show();
    RunFor(0.2s);
    // Cuts the opening short, so "shown" must be missing from the sequence for this dialog and for
    // the screen below.
    dialog->Hide();
    RunFor(0.4s);
    EXPECT_TRUE(dialog.IsDestroyed());

    WriteContent("Plain", R"({"components": {"CanvasGroup": {}, "ResultScreen": {"_group": "@"}}})");
    const Ref screen = factory->Create(Resources::Load<ResultScreen>("Plain"));
    screen->Show();
    RunFor(0.25s);
    screen->Hide();
    const Ref group = screen->GetComponent<CanvasGroup>();
    float alpha = group->alpha;
    // Steps first and then tests for destruction, because the step may destroy the window and its
    // alpha could not be read after that. A hide that began from full opacity would make alpha
    // jump up and fail here.
    while (Step(), !group.IsDestroyed()) {
        EXPECT_LE(group->alpha, alpha) << "it fades out from where it is";
        alpha = group->alpha;
    }
    EXPECT_EQ(heard, "created showing hiding hidden created showing hiding hidden");
}

TEST_F(WindowTest, APauseBelongsToItsOwnWindowAndEndsWithIt) {
    // Asking for a pause at creation does not pause yet; that waits for Show. Hiding the other
    // window meanwhile must not lift this one's pause.
    const Ref pausing = Create(/*pause*/ true);
    const Ref other = Open();
    EXPECT_FALSE(paused());
    pausing->Show();
    other->Hide();
    RunFor(1s);
    EXPECT_TRUE(paused());
    pausing->Hide();
    EXPECT_FALSE(paused());

    // Destroyed without a Hide, the window must still give up its pause, or the game would stay
    // stopped.
    Open(/*pause*/ true)->Destroy();
    Step();
    EXPECT_FALSE(paused());
}

TEST_F(WindowTest, OnlyTheFirstLoadOfAWindowIsCovered) {
    GameCoreSettings::def()->overlayScreens.appearWhenLoadingWindowAsset.SetRuntimeValue(true);
    Create();
    // The overlay is still fading out when the dialog is handed over, so it can be found here. The
    // second Create finds the asset loaded and brings up no overlay.
    EXPECT_NE(Find<ProgressOverlayScreen>(), nullptr);
    RunFor(0.3s);
    EXPECT_EQ(Find<ProgressOverlayScreen>(), nullptr);
    Create();
    EXPECT_EQ(Find<ProgressOverlayScreen>(), nullptr);
}

TEST_F(WindowTest, AWindowThatCannotBeMadeIsReportedAndNeverHandedOver) {
    const Callback<ResultScreen*> fail(this, [] { ADD_FAILURE(); });
    // Each caller hears of its failure once, never inside the call, so that it can stop waiting.
    std::vector<std::string> failed;
    const auto failure = [&](std::string name) {
        return Callback<>(this, [&failed, name] { failed.push_back(name); });
    };
    ExpectError("Couldn't find window's template ref with id note");
    // Ids are case sensitive: "note" is not "Note".
    factory->Create<ResultScreen>("note", fail, false, failure("unknown id"));
    ExpectError("carries no ResultScreen");
    factory->Create<ResultScreen>("Note", fail, false, failure("wrong type"));
    ExpectError("Missing");
    factory->Create<ResultScreen>(AssetReference("Missing"), fail, false, failure("no template"));
    SceneObject* parent = SceneObject::Create("Parent");
    factory->Create<NoteDialog>("Note", parent->transform(), {this, [](NoteDialog*) { ADD_FAILURE(); }}, false,
                                failure("parent gone"));
    // Destroyed before the window is delivered, so there is no longer a place to put it and the
    // request has to fail.
    parent->Destroy();
    EXPECT_TRUE(failed.empty());
    Step(3);
    // The order of the failures is left open; each name must appear exactly once.
    EXPECT_THAT(failed, testing::UnorderedElementsAre("unknown id", "wrong type", "no template", "parent gone"));
    EXPECT_EQ(Find<UIWindow>(), nullptr);
    // A null template is the caller's mistake and throws at once, unlike the failures above, which
    // arrive by callback. The empty record confirms that none of these attempts announced a
    // window.
    EXPECT_THROW(factory->Create(static_cast<NoteDialog*>(nullptr)), std::invalid_argument);
    EXPECT_EQ(heard, "");
}

TEST_F(WindowTest, OverlayScreensComeOneAtATimeAndFadeDuringAPause) {
    auto* controller = Resolve<OverlayScreenController>();
    const auto& original = controller->settings().loadingWindowAssetOverlayScreenTemplate;
    const Ref screen = controller->Request(original);
    ExpectError("There is active overlay screen!");
    // The first screen has not been shown yet and still occupies the controller, so a second
    // request gets null and an error.
    EXPECT_EQ(controller->Request(original), nullptr);

    // Halves are rounded to the even neighbour: 12.5 becomes 12 and 37.5 becomes 38.
    for (const auto& [progress, text] : {std::pair{0.125f, "12%"}, {0.375f, "38%"}, {1.0f, "100%"}}) {
        screen->SetProgress(progress);
        EXPECT_EQ(screen->GetComponentInChildren<Text>(true)->text(), text);
    }

    Time::SetTimeScale(0);
    screen->Show();
    // The controller is free again once Show has been called, even though the screen is still
    // fading in.
    EXPECT_FALSE(controller->busy());
    RunFor(0.3s);
    EXPECT_EQ(screen->group()->alpha, 1);
    screen->Hide();
    RunFor(0.2s);
    EXPECT_TRUE(screen.IsDestroyed());
}

TEST_F(WindowTest, AGlassScreenPopsItsItemsInAfterItsFade) {
    WriteContent("Result", R"({"components": {"CanvasGroup": {},
            "ConsistentScaleAppearanceAnimation": {"items": ["@Title", "@Skipped", "@Prize"]},
            "ResultScreen": {"_group": "@", "_consistentScaleAppearanceAnimation": "@"}},
        "children": [{"name": "Title"},
            {"name": "Skipped", "components": {"ConsistentScaleAppearanceAnimationItem": {"delayBeforeAppear": 5}}},
            {"name": "Prize", "components": {"ConsistentScaleAppearanceAnimationItem": {"delayBeforeAppear": 0.2}}}]})");
    const Ref screen = factory->Create(Resources::Load<ResultScreen>("Result"));
    Transform* skipped = screen->transform()->Find("Skipped");
    // With this condition the item is passed over together with its delay of 5 seconds, which
    // would otherwise outlast the whole test.
    skipped->GetComponent<ConsistentScaleAppearanceAnimationItem>()->doNotAppearIf = [] { return true; };

    // Hiding a window that was never shown does nothing, and neither does a second Show. The final
    // sequence holds each word once.
    screen->Hide();
    screen->Show();
    screen->Show();
    const float shownAt = Time::time();
    RunFor(1.1s);
    // The fade takes 0.5, Title pops in for 0.15, Prize waits 0.2 and pops in for 0.15, so the
    // content follows after 1.0 second. Title has no item component and still takes its turn.
    EXPECT_NEAR(screen->contentShownAt.value_or(0) - shownAt, 0.5f + 0.15f + 0.2f + 0.15f, 0.03f);
    EXPECT_THAT(screen->transform()->Find("Prize")->localScale(), IsAt(1, 1, 1));
    EXPECT_THAT(skipped->localScale(), IsAt(0, 0, 0));

    screen->Hide();
    screen->Hide();
    RunFor(0.6s);
    EXPECT_TRUE(screen.IsDestroyed());
    EXPECT_EQ(heard, "created showing shown hiding hidden");
}

TEST_F(WindowTest, TheStartScreenFadesOnceLetsTouchesThroughAtOnceAndThenGoes) {
    WriteContent("Start", R"({"components": {"RectTransform": {"anchor": "Stretch"}, "CanvasGroup": {},
        "Image": {"color": "sun"}, "LevelStartWindow": {"_activeAtStart": true, "hideDuration": 0.5}},
        "children": [{"name": "Menu", "children": [{"name": "Settings", "active": false,
            "components": {"RectTransform": {}, "UserSettingsView": {"_content": "@."}}}]}]})");
    const Ref start = factory->Create(Resources::Load<LevelStartWindow>("Start"));
    Step();
    ASSERT_TRUE(start->userSettingsView()) << "it finds its settings panel although the panel is hidden";
    EXPECT_EQ(start->userSettingsView()->name(), "Settings");
    auto* group = start->GetComponent<CanvasGroup>();
    // Being active at the start, the window counts as shown on creation. It sends no "showing" or
    // "shown", and calling Show is an error.
    EXPECT_TRUE(start->shown());
    EXPECT_EQ(group->alpha, 1);
    EXPECT_FALSE(Gestures::Tap(Find<EventCatcher>())) << "it covers the scene";
    EXPECT_THROW(start->Show(), std::logic_error);

    ILevelStartWindow& asStart = *start;
    asStart.Hide();
    // Ignored, because the window is already hiding. Had the delay of 2 been applied, alpha would
    // still be 1 at the check below.
    start->Hide(2);
    EXPECT_TRUE(Gestures::Tap(Find<EventCatcher>())) << "touches pass while it fades";
    RunFor(0.25s);
    EXPECT_GT(group->alpha, 0);
    EXPECT_LT(group->alpha, 1);
    RunFor(0.3s);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(heard, "created hiding hidden");
    // The fade is over and "hidden" has been sent, but the object is kept a little longer before
    // it is destroyed.
    EXPECT_FALSE(start.IsDestroyed());
    RunFor(1.1s);
    EXPECT_TRUE(start.IsDestroyed());
}

TEST_F(WindowTest, EveryReloadHappensBehindTheCover) {
    const TransitionOverlay* cover = Resolve<TransitionOverlayManager>()->overlay();
    // The second reload starts while the cover is still lifting from the first.
    for (int reload = 0; reload < 2; ++reload) {
        // Turns false when the old level is destroyed. At that moment the cover must be fully
        // opaque, or the player would see the swap.
        const Ref previous = level();
        level()->Restart();
        ASSERT_TRUE(RunUntil([&] { return !previous; }));
        EXPECT_TRUE(cover->active && cover->isActiveAndEnabled());
        EXPECT_EQ(cover->GetComponent<CanvasGroup>()->alpha, 1);
        ASSERT_TRUE(RunUntil([&] { return level() && level()->started(); }));
        // A started level is still covered, so touches must not reach its scene yet.
        EXPECT_FALSE(Gestures::Tap(Find<EventCatcher>()));
        // Shorter than the lifting, so the second turn begins with the cover half raised and has
        // to close it again.
        RunFor(0.2s);
    }
    heard.clear();
    // Listened for only now, so that one "lifted" stands for the last reload alone.
    Record<KCSgnl::ITransitionOverlaySignals::HideComplete>("lifted");
    RunFor(0.5s);
    EXPECT_EQ(heard, "lifted");
    EXPECT_FALSE(cover->active);
    EXPECT_TRUE(Gestures::Tap(Find<EventCatcher>()));
}

}
}
