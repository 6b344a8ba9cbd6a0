/*
 * Gives the store tests their shared actions: booting, finding slots, filling, emptying and buying
 * them, and walking the player. Buying and filling go straight to the pay section and the slot's
 * controllers, so a test needs no walk for them, while WalkTo moves the player through the
 * joystick finger. A store has to be booted before the other helpers are called, as they look up
 * objects of the running scene.
 */
#include "StoreTest.h"

#include "GameCore.GameScene/Controllers/ExhibitionContext/ExhibitionSlotsFillingController.h"
#include "GameCore.GameScene/Controllers/SlotContext/ExhibitionSlotCollectingUnitController.h"
#include "GameCore.GameScene/Controllers/StageContext/ExhibitionSlotsOpeningController.h"
#include "GameCore.GameScene/LevelItems/Products/PackProduct.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/ProductsCarriersController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/InteractorCharactersCollection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "TestSupport/Gestures.h"

namespace GameCore::GameScene {

void StoreTest::BootStore() {
    Boot();
    RunFor(1.5s); // until the cover has lifted
}

void StoreTest::RebootStore() {
    Reboot();
    RunFor(1.5s);
}

ExhibitionStage* StoreTest::tier(std::string_view room, std::string_view exhibition, int tier) const {
    return Find<ExhibitionStage>(fmt::format("Rooms/{}/Exhibitions/{}/Work/Stages/Tier{}", room, exhibition, tier));
}

ExhibitionStages* StoreTest::stages() const {
    return Find<ExhibitionStages>("Rooms/LivingRoom/Exhibitions/Sofas/Work/Stages");
}

void StoreTest::DropCrate(ExhibitionSlotUnitView* into) {
    ExhibitionSlotCollectingUnitController& collecting = *into->collectingController;
    PackProduct* crate = collecting.SpawnPackProduct();
    ASSERT_NE(crate, nullptr);
    // An ASSERT leaves only this helper, so the calling test runs on after a failure here.
    ASSERT_TRUE(collecting.TryCollect(crate, false));
}

void StoreTest::Sell(ExhibitionSlotUnitView* slot) {
    slot->fillingController->SetSlotFilled(slot, false);
    // The filled flag is cleared first, so that Validate finds the slot empty when it runs.
    slot->collectingController->Validate();
}

void StoreTest::Buy(UnitView* unit) {
    PaySection& section = *unit->paySection();
    section.Pay(section.leftToPay());
    const auto* slot = dynamic_cast<ExhibitionSlotUnitView*>(unit);
    // Units that are not slots, such as a whole exhibition, and slots whose presenter is not
    // allowed are done once paid; waiting for a dialog there would run into the 5 s limit.
    if (!slot || !slot->openingController->allowShowPresenter) {
        return;
    }
    Ref<FurniturePresenterDialog> dialog;
    const auto listening = hub().Get<KCSgnl::IUIWindowSignals::ShowComplete>().On(this, [&](IUIWindow* window) {
        if (auto* shown = dynamic_cast<FurniturePresenterDialog*>(window)) {
            dialog = shown;
        }
    });
    const bool presented = RunUntil([&] { return dialog; }, 5s);
    // The handler writes to a local variable, so it is taken off before the ASSERT below, which
    // may leave the method.
    listening->Off();
    ASSERT_TRUE(presented) << "its furniture is presented";
    dialog->Hide();
    // The dialog has to be gone before Buy returns, so that the caller goes on with nothing lying
    // over the store.
    ASSERT_TRUE(RunUntil([&] { return !dialog; }, 5s));
}

MainCharacterView* StoreTest::player() const {
    return Resolve<InteractorCharactersCollection>()->mainCharacterView();
}

int StoreTest::carried() const {
    return Resolve<InteractorCharactersCollection>()->mainCharacterModel()->productsCarriersController->CountAll();
}

bool StoreTest::WalkTo(Vector3 target, float tolerance) {
    return _finger.WalkTo(*player()->transform(), target, tolerance, 60 * 30);
}

}
