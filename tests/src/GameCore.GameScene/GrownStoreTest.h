#pragma once

#include "StoreTest.h"

namespace GameCore::GameScene {

/// The fixture store with eight slots on the living room's first tier, of which the first ones are open.
class GrownStoreTest : public StoreTest {
protected:
    void BootWithOpenSlots(int open);
    /// Closes the dialog that comes up next, with a tap on its close button.
    [[nodiscard]] bool CloseDialog();

    Room* room(std::string_view name) const { return Find<Room>(fmt::format("Rooms/{}", name)); }
};

}
