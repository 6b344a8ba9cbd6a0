#pragma once

#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionSlotUnitView.h"
#include "GameCore.GameScene/LevelItems/Exhibitions/ExhibitionStage.h"
#include "GameCore.GameScene/UI/FurniturePresenterDialog.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"
#include "LevelSupport/LevelTest.h"
#include "Services/Analytics.h"
#include "TestSupport/Gestures.h"

namespace GameCore::GameScene {

/// The fixture store: a living room whose exhibition "Sofas" has two slots on its first tier and three on its second,
/// slot 0 open; a bedroom with the exhibitions "Beds" (open, two slots) and "Wardrobes" (for sale, one slot) and no
/// open slot; a storage sector with one row a room; and a player that the joystick walks.
class StoreTest : public LevelTest {
protected:
    StoreTest() : LevelTest({"src/GameCore.GameScene/content"}) {}

    /// Boots and waits until the cover has lifted.
    void BootStore();
    void RebootStore();

    ExhibitionStage* tier(std::string_view room, std::string_view exhibition, int tier) const;
    ExhibitionSlotUnitView* slot(int tier, int index) const {
        return this->tier("LivingRoom", "Sofas", tier)->slots().at(index);
    }
    ExhibitionStages* stages() const;

    /// Drops a crate from the pool into the slot, as a free crate does.
    void DropCrate(ExhibitionSlotUnitView* into);
    /// Empties the slot as a visitor who takes its furniture does.
    static void Sell(ExhibitionSlotUnitView* slot);
    /// Pays what is left at once. A slot's furniture is presented then; the dialog is closed again.
    void Buy(UnitView* unit);
    static bool ItemShown(ExhibitionSlotUnitView* unit) { return unit->item()->sceneObject()->activeSelf(); }

    MainCharacterView* player() const;
    int carried() const;
    /// Walks the player there with the joystick, as a finger would, and lets go. False if it does not get there.
    [[nodiscard]] bool WalkTo(Vector3 target, float tolerance = 0.3f);

private:
    Gestures::JoystickFinger _finger;
};

}
