#include "GameCore.GameScene/UI/FurniturePresenterDialog.h"
#include "KorvaltCore.Game/Factories/UIWindowFactory.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "StoreTest.h"

namespace GameCore::GameScene {

namespace {

class FurniturePresenterTest : public StoreTest {
protected:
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
    const std::vector<std::pair<int, int>> prices = {{25, 10}, {35, 20}, {30, 15}, {0, 0}, {101, 50}};
    for (const auto& [item, putNow] : prices) {
        EXPECT_EQ(FurniturePresenterDialog::PutNowPrice(item), putNow) << item;
    }
    EXPECT_EQ(FurniturePresenterDialog::ItemName("CornerSofa"), "Corner Sofa");
    EXPECT_EQ(FurniturePresenterDialog::ItemName("Bed"), "Bed");
    EXPECT_EQ(FurniturePresenterDialog::ItemName("TVStand"), "T V Stand");
}

TEST_F(FurniturePresenterTest, TheOfferIsPressableOnlyWhenAffordableAndADoubleTapPaysOnce) {
    BootStore();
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
    EXPECT_EQ(money().total(), 15);
    EXPECT_FALSE(put->interactable);
}

TEST_F(FurniturePresenterTest, OnlyItsOwnHideClearsThePhotograph) {
    BootStore();
    const Ref dialog = Present(slot(0, 0), 30);
    RunFor(1s);
    auto* shootBox = Find<ShootBox>();
    ASSERT_TRUE(shootBox->sceneObject()->activeSelf());
    EXPECT_NE(shootBox->image(), nullptr);

    hub().Get<KCSgnl::IUIWindowSignals::HideComplete>().Dispatch(nullptr);
    EXPECT_TRUE(shootBox->sceneObject()->activeSelf());

    dialog->Hide();
    ASSERT_TRUE(RunUntil([&] { return !dialog; }, 3s));
    EXPECT_FALSE(shootBox->sceneObject()->activeSelf());
}

}

}
