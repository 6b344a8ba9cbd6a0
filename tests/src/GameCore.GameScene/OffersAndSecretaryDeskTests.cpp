/*
 * Tests the offer and promotion dialogs and the secretary's desk in a small level that holds
 * nothing but the desk. Dialogs are opened through the window factory and pressed with real taps,
 * and the outcome is read from the success and cancel signals and from the player's money. Videos
 * are played by a scripted runner, so a test decides with Close whether one was watched to the
 * end. The desk tests change the money or the tutorial state and watch how the desk and its mat
 * respond.
 */
#include "GameCore.GameScene/LevelItems/SecretaryDesk/SecretaryDesk.h"
#include "GameCore.GameScene/Misc/GCStr.h"
#include "GameCore.GameScene/Settings/GameplaySettings.h"
#include "GameCore.GameScene/UI/OfferDialogs.h"
#include "KorvaltCore.Game/Controllers/UpgradesController.h"
#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.Game/Models/AdResultModels.h"
#include "KorvaltCore.Game/RuntimeProperties/RuntimeProperty.h"
#include "KorvaltCore.Plugins/InjectionAddons/InjectionExtensions.h"
#include "LevelSupport/LevelTest.h"
#include "LevelSupport/ScriptedRvRunner.h"
#include "TestSupport/Gestures.h"

namespace GameCore::GameScene {
namespace {

// Binds the scripted video runner in the level's container. The level text below names this type
// as a component, which is how it gets installed.
class OfferVideoInstaller final : public Installer {
    void InstallBindings() override { BindDefault<ScriptedRvRunner>(container); }
};

CONTENT_TYPE(OfferVideoInstaller);

class OffersAndSecretaryDeskTest : public LevelTest {
protected:
    // The level has to be written before Boot, which loads it.
    OffersAndSecretaryDeskTest() {
        WriteContent("FixtureLevel", R"({"template": "EmptyLevel", "components": {"OfferVideoInstaller": {}},
            "children": [{"name": "Desk", "template": "Templates/Store/SecretaryDesk", "position": [0, 0, 3]}]})");
        Boot();
        RunFor(2s); // until the scene's cover has gone
    }

    PlayerSoftCurrencyCollectModel& money() const { return *Resolve<PlayerSoftCurrencyCollectModel>(); }
    // Spends everything and then earns the amount, so the total is exact whatever was there
    // before. Listeners see two changes, the first one down to zero.
    void SetMoney(double amount) {
        money().Use(money().total());
        money().Earn(amount);
    }
    ScriptedRvRunner& videos() const { return *Resolve<ScriptedRvRunner>(); }
    SecretaryDesk& desk() const { return *Find<SecretaryDesk>("Desk"); }
    Transform* mat() const { return desk().transform()->Find("Spot/Visual"); }

    // Creation reports back through a callback, so the dialog may arrive later. Filling it before
    // Show means that prices and handlers are in place when it appears. If it never comes, the
    // expectation fails and null is returned.
    template <class T>
    T* Open(std::string_view id, std::function<void(T*)> fill) {
        T* opened = nullptr;
        Resolve<UIWindowFactory>()->Create<T>(id, {this, [&opened, fill](T* dialog) {
                                                       opened = dialog;
                                                       fill(dialog);
                                                       dialog->Show();
                                                   }});
        EXPECT_TRUE(RunUntil([&] { return opened != nullptr; }));
        RunFor(1.5s); // its buttons have scaled in
        return opened;
    }
    // Stays true while a dialog is on its way out, so closing is checked by waiting for this to
    // turn false.
    template <class T>
    static bool IsOpen() {
        return Scenes::Get().FindComponent<T>() != nullptr;
    }
};

TEST_F(OffersAndSecretaryDeskTest, AnOfferIsTakenForItsPriceOnlyWithTheMoneyOrForFreeWithoutIt) {
    struct Case {
        int price;
        double money;
        const char* label;
        bool coinShown;
        bool payable;
    };
    // The three cases are a free offer, one the player is 200 short of, and one with money to
    // spare.
    for (const Case& offer :
         {Case{0, 0, "FREE", false, true}, Case{500, 300, "500", true, false}, Case{2500, 3000, "2.5K", true, true}}) {
        SCOPED_TRACE(offer.price);
        SetMoney(offer.money);
        int successes = 0;
        auto* dialog = Open<NpcOfferDialog>(GCStr::NpcOffer, [&](NpcOfferDialog* opened) {
            opened->SetPrice(offer.price);
            opened->onSuccess.On(this, [&] { ++successes; });
        });
        RVOfferPanel* panel = dialog->rvOfferPanel();
        EXPECT_EQ(panel->txtContinue()->text(), offer.label);
        EXPECT_EQ(dialog->transform()->Find("Panel/Offer/Continue/Face/Coin")->sceneObject()->activeSelf(),
                  offer.coinShown);
        EXPECT_EQ(panel->btnContinue()->interactable, offer.payable);

        if (!offer.payable) {
            // Earns just the missing 200, and the button must turn on while the dialog is already
            // open.
            money().Earn(offer.price - offer.money);
            EXPECT_TRUE(panel->btnContinue()->interactable) << "the button follows the money";
        }
        ASSERT_TRUE(Gestures::Tap(panel->btnContinue()));
        Gestures::TapAt({270, 200}); // a second tap lands on a dialog on its way out
        ASSERT_TRUE(RunUntil([] { return !IsOpen<NpcOfferDialog>(); }, 2s));
        EXPECT_EQ(successes, 1);
        // Takes the top-up into account: 300 raised to 500 leaves 0, and 3000 less 2500 leaves
        // 500. The free offer leaves 0 as it was.
        EXPECT_EQ(money().total(), std::max(offer.money, double(offer.price)) - offer.price);
    }
}

TEST_F(OffersAndSecretaryDeskTest, AnOfferForAVideoIsTakenOnlyForAWatchedOneAndNoThanksCancels) {
    SetMoney(1000);
    int successes = 0;
    int cancels = 0;
    auto* dialog = Open<NpcOfferDialog>(GCStr::NpcOffer, [&](NpcOfferDialog* opened) {
        opened->rvPlacementName = "npc";
        opened->SetPrice(400);
        opened->onSuccess.On(this, [&] { ++successes; });
        opened->onCancel.On(this, [&] { ++cancels; });
    });
    ASSERT_TRUE(Gestures::Tap(dialog->rvOfferPanel()->btnRV()));
    // Closed without having been watched: the dialog stays open and neither signal may fire.
    videos().Close(false);
    RunFor(1s);
    EXPECT_TRUE(IsOpen<NpcOfferDialog>());
    EXPECT_EQ(successes, 0);

    ASSERT_TRUE(Gestures::Tap(dialog->rvOfferPanel()->btnRV())) << "the offer may be tried again";
    videos().Close(true);
    ASSERT_TRUE(RunUntil([] { return !IsOpen<NpcOfferDialog>(); }, 2s));
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(money().total(), 1000) << "a video costs no money";
    // A placement is recorded for each video started, the unwatched one included.
    EXPECT_EQ(videos().placements, (std::vector<std::string>{"npc", "npc"}));

    dialog = Open<NpcOfferDialog>(GCStr::NpcOffer, [&](NpcOfferDialog* opened) {
        opened->SetPrice(400);
        opened->onCancel.On(this, [&] { ++cancels; });
    });
    ASSERT_TRUE(Gestures::Tap(dialog->rvOfferPanel()->btnNoThanks()));
    // The counter is shared with the first dialog, so a count of one also shows that neither the
    // failed video nor the success there raised a cancel.
    EXPECT_EQ(cancels, 1);
}

TEST_F(OffersAndSecretaryDeskTest, APromotionPaysItsAmountOrForAWatchedVideoTheMultipliedOne) {
    SetMoney(0);
    for (const bool watch : {false, true}) {
        SCOPED_TRACE(watch ? "video" : "continue");
        // Taken afresh in each round, since the first leaves its 120 behind: the second goes from
        // 120 to 480.
        const double before = money().total();
        int successes = 0;
        auto* dialog = Open<PromotionDialog>(GCStr::SoftCurrencyReward, [&](PromotionDialog* opened) {
            // A reward of 120 multiplied by 3 gives the 360 on the label and in the final sum.
            opened->SetReward(120, 3);
            opened->onSuccess.On(this, [&] { ++successes; });
        });
        EXPECT_EQ(dialog->transform()->Find("Panel/Offer/Multiplied")->GetComponent<Text>()->text(), "+360");
        EXPECT_EQ(dialog->rvOfferPanel()->btnContinue()->GetComponentInChildren<Text>()->text(), "+120");
        EXPECT_EQ(dialog->rvOfferPanel()->btnRV()->GetComponentInChildren<Text>()->text(), "x3");
        if (watch) {
            ASSERT_TRUE(Gestures::Tap(dialog->rvOfferPanel()->btnRV()));
            videos().Close(false);
            RunFor(1s);
            EXPECT_TRUE(IsOpen<PromotionDialog>()) << "an unwatched video pays nothing";
            EXPECT_EQ(money().total(), before);
            ASSERT_TRUE(Gestures::Tap(dialog->rvOfferPanel()->btnRV()));
            videos().Close(true);
        } else {
            ASSERT_TRUE(Gestures::Tap(dialog->rvOfferPanel()->btnContinue()));
        }
        ASSERT_TRUE(RunUntil([] { return !IsOpen<PromotionDialog>(); }, 2s));
        // The dialog closes before the money has arrived; the total is complete only when the
        // flying icons have landed.
        RunFor(3s); // the icons land
        EXPECT_EQ(successes, 1);
        EXPECT_EQ(money().total(), before + (watch ? 360 : 120));
    }
}

TEST_F(OffersAndSecretaryDeskTest, TheSecretaryWavesAtMostOnceAnIntervalWhileAnUpgradeCanBeBought) {
    const float interval = GameplaySettings::def()->upgradesAvailableAttractMinInterval;
    // The check for a second wave comes at most 0.6 + 0.2 + 0.2 = 1 s after the first one began,
    // so the interval must be longer than that for the refusal to mean anything.
    ASSERT_GT(interval, 1);
    SetMoney(0);
    RunFor(0.5s);
    EXPECT_FALSE(desk().isAttracting());

    SetMoney(10000);
    RunFor(0.6s);
    EXPECT_TRUE(desk().isAttracting());
    EXPECT_GT(mat()->localScale().x, 1.05f) << "the mat swells";

    // Without the money no upgrade is affordable, so the wave stops early and the mat returns to
    // its exact size.
    SetMoney(0);
    RunFor(0.2s);
    EXPECT_FALSE(desk().isAttracting());
    EXPECT_FLOAT_EQ(mat()->localScale().x, 1);

    // The money is back, but the interval still counts from the earlier wave, even though that one
    // was cut short.
    SetMoney(10000);
    RunFor(0.2s);
    EXPECT_FALSE(desk().isAttracting()) << "too soon after the last wave";

    RunFor(std::chrono::duration<float>(interval));
    // Changes the money once more after the interval has passed, so the desk gets a new occasion
    // to wave.
    money().Earn(1);
    RunFor(0.2s);
    EXPECT_TRUE(desk().isAttracting());

    // Opens the upgrades window for the desk's own group, the thing the wave was inviting the
    // player to do.
    const auto* group = desk().GetComponent<UpgradesInteractItem>()->upgradesGroup();
    Resolve<UpgradesWindowController>()->RunWindow(group, "Upgrades", false);
    ASSERT_TRUE(RunUntil([&] { return !desk().isAttracting(); }, 3s)) << "the dialog stops the wave";
    EXPECT_FLOAT_EQ(mat()->localScale().x, 1);
}

TEST_F(OffersAndSecretaryDeskTest, TheDesksMatIsOutOfReachWhileATutorialRuns) {
    auto* tutorial = Resolve<IsTutorialActiveRuntimeProperty>();
    SceneObject* spot = desk().transform()->Find("Spot")->sceneObject();
    EXPECT_TRUE(spot->activeSelf());
    // The property is switched on and off by the same owner. No time runs in between, so the spot
    // has to follow each change at once.
    tutorial->On(this);
    EXPECT_FALSE(spot->activeSelf());
    tutorial->Off(this);
    EXPECT_TRUE(spot->activeSelf());
}

}
}
