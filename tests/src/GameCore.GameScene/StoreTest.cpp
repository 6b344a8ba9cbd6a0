#include "StoreTest.h"

#include "GameCore.GameScene/Controllers/SlotContext/ExhibitionSlotCollectingUnitController.h"
#include "GameCore.GameScene/Controllers/StageContext/ExhibitionSlotsOpeningController.h"
#include "GameCore.GameScene/LevelItems/Products/PackProduct.h"
#include "KorvaltCore.Game/Misc/KCSgnl.h"
#include "KorvaltCore.IdleArcade/Controllers/CharacterContext/ProductsCarriersController.h"
#include "KorvaltCore.IdleArcade/Controllers/SceneContext/InteractorCharactersCollection.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "TestSupport/Gestures.h"

namespace GameCore::GameScene {

namespace {

/// Where the finger goes down, in pixels of the headless screen.
constexpr Vector2 FingerHome{270, 300};
/// How far the finger leans for a full-speed walk; the camera looks along +z, so screen up is forward.
constexpr float FingerReach = 55;

}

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
    ASSERT_TRUE(collecting.TryCollect(crate, false));
}

void StoreTest::Buy(UnitView* unit) {
    PaySection& section = *unit->paySection();
    section.Pay(section.leftToPay());
    const auto* slot = dynamic_cast<ExhibitionSlotUnitView*>(unit);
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
    listening->Off();
    ASSERT_TRUE(presented) << "its furniture is presented";
    dialog->Hide();
    ASSERT_TRUE(RunUntil([&] { return !dialog; }, 5s));
}

MainCharacterView* StoreTest::player() const {
    return Resolve<InteractorCharactersCollection>()->mainCharacterView();
}

int StoreTest::carried() const {
    return Resolve<InteractorCharactersCollection>()->mainCharacterModel()->productsCarriersController->CountAll();
}

void StoreTest::Steer(Vector3 direction) {
    const Vector2 lean = FingerHome + Vector2(direction.x, direction.z) * FingerReach;
    if (!_fingerDown) {
        _fingerDown = true;
        Gestures::Press(FingerHome);
    }
    Gestures::MoveTo(lean);
}

bool StoreTest::WalkTo(Vector3 target, float tolerance) {
    const Transform* body = player()->transform();
    bool arrived = false;
    for (int frame = 0; frame < 60 * 30 && !arrived; ++frame) {
        Vector3 away = target - body->position();
        away.y = 0;
        const float distance = glm::length(away);
        arrived = distance <= tolerance;
        if (!arrived) {
            // Slows down near the end, so as not to overshoot.
            Steer(away / distance * std::clamp(distance, 0.35f, 1.0f));
        }
    }
    if (_fingerDown) {
        _fingerDown = false;
        Gestures::Release();
    }
    return arrived;
}

}
