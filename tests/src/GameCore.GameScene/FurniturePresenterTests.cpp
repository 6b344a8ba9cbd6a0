/*
 * Covers the dialog that presents a newly opened slot and offers to fill it at once for a reduced
 * price. Some tests create the dialog directly to check prices, button states and the photograph;
 * others pay for a slot and let the store bring the dialog up by itself. In that second path the
 * opening controller's onPayAnimationComplete waits for the presentation to end, and the player
 * stands still meanwhile. The tests catch the dialog through the ShowComplete signal and hold it
 * in a Ref, which turns null once the dialog is gone.
 */
#include "GameCore.GameScene/Controllers/SceneContext/ActionAttentionAnimationController.h"
#include "GameCore.GameScene/Controllers/SceneContext/PackPriceCalculator.h"
#include "GameCore.GameScene/Controllers/SlotContext/ExhibitionSlotCollectingUnitController.h"
#include "GameCore.GameScene/Controllers/StageContext/ExhibitionSlotsOpeningController.h"
#include "GameCore.GameScene/UI/FurniturePresenterDialog.h"
#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "StoreTest.h"
#include "TestSupport/Gestures.h"

namespace GameCore::GameScene {

namespace {

class FurniturePresenterTest : public StoreTest {
protected:
    // Skips the slot's paying and opening and puts the dialog up on its own. The slot and price
    // are set after Show, so they have to take effect on a dialog that is already showing.
    FurniturePresenterDialog* Present(ExhibitionSlotUnitView* slot, int price) {
        auto* dialog = Resolve<UIWindowFactory>()->Create(
            Resources::Load<FurniturePresenterDialog>("Templates/UI/FurniturePresenter"));
        dialog->Show();
        dialog->SetSlot(slot);
        dialog->SetPrice(price);
        return dialog;
    }
    static Button* putButton(const FurniturePresenterDialog* dialog) {
        return dialog->transform()->Find("Panel/Put")->GetComponent<Button>();
    }
    PlayerSoftCurrencyCollectModel& money() const { return *Resolve<PlayerSoftCurrencyCollectModel>(); }
};

TEST(FurniturePresenter, PutsNowAtHalfThePriceToTheNearestFiveAndNamesTheSlotInWords) {
    // Ties go to the even multiple of five: half of 25 is 12.5, or 2.5 fives, giving 10, while
    // half of 35 is 17.5, or 3.5 fives, giving 20. For 101 the half is 50.5, which is nearest to
    // 50.
    const std::vector<std::pair<int, int>> prices = {{25, 10}, {35, 20}, {30, 15}, {0, 0}, {101, 50}};
    for (const auto& [item, putNow] : prices) {
        EXPECT_EQ(FurniturePresenterDialog::PutNowPrice(item), putNow) << item;
    }
    EXPECT_EQ(FurniturePresenterDialog::ItemName("CornerSofa"), "Corner Sofa");
    EXPECT_EQ(FurniturePresenterDialog::ItemName("Bed"), "Bed");
    // A space goes before every capital but the first, so a run of capitals is split letter by
    // letter.
    EXPECT_EQ(FurniturePresenterDialog::ItemName("TVStand"), "T V Stand");
}

TEST_F(FurniturePresenterTest, TheOfferIsPressableOnlyWhenAffordableAndADoubleTapPaysOnce) {
    BootStore();
    // Starts from an empty purse: an item price of 25 makes the offer cost 10, which must not be
    // payable yet.
    money().Use(money().total());
    FurniturePresenterDialog* dialog = Present(slot(0, 0), 25);
    RunFor(1s);
    Button* put = putButton(dialog);
    EXPECT_FALSE(put->interactable);
    EXPECT_EQ(dialog->transform()->Find("Panel/Name")->GetComponent<Text>()->text(), "Corner Sofa");

    money().Earn(25); // enough for two
    EXPECT_TRUE(put->interactable);
    put->onClick.Invoke();
    put->onClick.Invoke();
    EXPECT_TRUE(dialog->putItemOnHide);
    // 25 less one payment of 10. Had the second press paid as well, 5 would be left.
    EXPECT_EQ(money().total(), 15);
    // The remaining 15 would still cover the offer, so the button is off because the offer was
    // taken and not for lack of money.
    EXPECT_FALSE(put->interactable);
}

TEST_F(FurniturePresenterTest, OnlyItsOwnHideClearsThePhotograph) {
    BootStore();
    const Ref dialog = Present(slot(0, 0), 30);
    RunFor(1s);
    auto* shootBox = Find<ShootBox>();
    ASSERT_TRUE(shootBox->sceneObject()->activeSelf());
    EXPECT_NE(shootBox->image(), nullptr);

    // Every window reports on the same signal. A null window stands for one that is not this
    // dialog, and the photograph must survive it.
    hub().Get<KCSgnl::IUIWindowSignals::HideComplete>().Dispatch(nullptr);
    EXPECT_TRUE(shootBox->sceneObject()->activeSelf());

    dialog->Hide();
    ASSERT_TRUE(RunUntil([&] { return !dialog; }, 3s));
    EXPECT_FALSE(shootBox->sceneObject()->activeSelf());
}

TEST_F(FurniturePresenterTest, AnOpenedSlotIsPresentedWhileThePlayerWaitsAndPutNowDropsACrateIntoIt) {
    BootStore();
    Gestures::TapAt({270, 300}); // play
    money().Earn(1000);
    ExhibitionSlotUnitView* bed = tier("Bedroom", "Beds", 0)->slots().at(0);
    bool heard = false;
    bed->openingController->onPayAnimationComplete.On(this, [&] { heard = true; });
    Ref<FurniturePresenterDialog> dialog;
    // The cast gives null for any other kind of window, so the waits below end only on the
    // presenter.
    hub().Get<KCSgnl::IUIWindowSignals::ShowComplete>().On(
        this, [&](IUIWindow* window) { dialog = dynamic_cast<FurniturePresenterDialog*>(window); });

    bed->paySection()->Pay(bed->paySection()->leftToPay());
    ASSERT_TRUE(RunUntil([&] { return dialog; }, 5s));
    EXPECT_TRUE(putButton(dialog)->sceneObject()->activeSelf()) << "the nightstand is still for sale";
    EXPECT_EQ(dialog->itemPrice(), Resolve<PackPriceCalculator>()->GetPrice(bed->model.get()));
    // Walking is tried while the dialog is up: WalkTo has to fail and the player may drift no more
    // than 0.05 from the spot.
    const Vector3 standing = player()->transform()->position();
    EXPECT_FALSE(WalkTo(standing + Vector3(3, 0, 0)));
    EXPECT_THAT(player()->transform()->position(), IsNear(standing, 0.05f));

    // Another window's hide does not end the presentation.
    hub().Get<KCSgnl::IUIWindowSignals::HideComplete>().Dispatch(nullptr);
    RunFor(1s);
    EXPECT_FALSE(heard);

    const double before = money().total();
    putButton(dialog)->onClick.Invoke();
    // The repeated press must not pay again; the next check allows for one putNowPrice only.
    putButton(dialog)->onClick.Invoke();
    EXPECT_EQ(money().total(), before - dialog->putNowPrice());
    ASSERT_TRUE(RunUntil([&] { return heard; }, 5s));
    EXPECT_TRUE(bed->model->IsFilled()) << "the crate fell in before the tier heard of the slot";
    // The slot counts as filled as soon as the crate is in, while the item appears only after the
    // crate has unpacked, hence the separate wait.
    ASSERT_TRUE(RunUntil([&] { return ItemShown(bed); }, 3s));
    // The bedroom's first open slot has its crate row presented meanwhile, which holds the player a while longer.
    ASSERT_TRUE(RunUntil([&] { return Resolve<ActionAttentionAnimationController>()->queued() == 0; }, 5s));
    RunFor(8s);
    EXPECT_TRUE(WalkTo(standing + Vector3(1, 0, 0)));
}

TEST_F(FurniturePresenterTest, APresenterThatNeverComesLetsThePlayerWalkOnAndTheTierHearOfTheSlot) {
    // Points the presenter's template at an asset that does not exist. This has to be set before
    // BootStore, as does the expected error, so that the store comes up with the broken reference.
    configure = [](GameCoreSettings& settings) {
        for (auto& record : settings.uiWindows.templateRefs) {
            if (record.id == "FurniturePresenter") {
                record.templateRef = AssetReference("Missing");
            }
        }
    };
    ExpectError("Missing");
    BootStore();
    Gestures::TapAt({270, 300}); // play
    money().Earn(1000);
    ExhibitionSlotUnitView* bed = tier("Bedroom", "Beds", 0)->slots().at(0);
    bool heard = false;
    bed->openingController->onPayAnimationComplete.On(this, [&] { heard = true; });

    bed->paySection()->Pay(bed->paySection()->leftToPay());
    // With no dialog there is no hide to wait for, so the opening has to carry on by itself when
    // the window cannot be made.
    ASSERT_TRUE(RunUntil([&] { return heard; }, 5s));
    ASSERT_TRUE(RunUntil([&] { return Resolve<ActionAttentionAnimationController>()->queued() == 0; }, 5s));
    RunFor(8s);
    EXPECT_TRUE(WalkTo(player()->transform()->position() + Vector3(1, 0, 0)));
}

TEST_F(FurniturePresenterTest, WhileTheOfferIsUpNobodyElseFillsItsSlot) {
    BootStore();
    Gestures::TapAt({270, 300}); // play
    money().Earn(1000);
    ExhibitionSlotUnitView* bed = tier("Bedroom", "Beds", 0)->slots().at(0);
    Ref<FurniturePresenterDialog> dialog;
    hub().Get<KCSgnl::IUIWindowSignals::ShowComplete>().On(
        this, [&](IUIWindow* window) { dialog = dynamic_cast<FurniturePresenterDialog*>(window); });

    bed->paySection()->Pay(bed->paySection()->leftToPay());
    ASSERT_TRUE(RunUntil([&] { return dialog; }, 5s));
    EXPECT_FALSE(bed->collectingController->allowToCollect) << "an assistant's crate would leave the offer no place";
    // Hiding without pressing the button counts as declining. The slot stays empty and is released
    // for ordinary crates.
    dialog->Hide();
    ASSERT_TRUE(RunUntil([&] { return !dialog; }, 3s));
    EXPECT_TRUE(bed->collectingController->allowToCollect) << "declined, the slot takes crates from anyone";
    EXPECT_FALSE(bed->model->IsFilled());
}

TEST_F(FurniturePresenterTest, TheLastSlotOfATierIsPresentedWithoutTheOffer) {
    BootStore();
    ExhibitionSlotUnitView* armchair = slot(0, 1);
    Ref<FurniturePresenterDialog> dialog;
    hub().Get<KCSgnl::IUIWindowSignals::ShowComplete>().On(
        this, [&](IUIWindow* window) { dialog = dynamic_cast<FurniturePresenterDialog*>(window); });
    armchair->paySection()->Pay(armchair->paySection()->leftToPay());
    ASSERT_TRUE(RunUntil([&] { return dialog; }, 5s));
    // Completing the first tier brings free crates for its empty slots, so there is nothing to
    // sell here and only the presentation remains.
    EXPECT_FALSE(putButton(dialog)->sceneObject()->activeSelf());
    EXPECT_EQ(dialog->transform()->Find("Panel/Name")->GetComponent<Text>()->text(), "Armchair");
}

}

}
