/*
 * Enlarges the fixture level before booting it, so that tests can start from a store with a chosen
 * number of open slots, and gives them a way to dismiss dialogs.
 */
#include "GrownStoreTest.h"

#include "KorvaltCore.Game/Views/UI/Windows/UIDialogWindow.h"
#include "TestSupport/Gestures.h"

#include <fstream>
#include <numeric>
#include <sstream>

namespace GameCore::GameScene {

// The original level is stored under another name first, because FixtureLevel is then replaced by
// a wrapper that uses it as its template. Six slots are added at x from -3.75 to 3.75 in steps of
// 1.5, and open = 3 marks indexes 0, 1 and 2 as paid.
void GrownStoreTest::BootWithOpenSlots(int open) {
    std::ifstream file(config.contentDirs.at(1) / "FixtureLevel.json");
    std::stringstream text;
    text << file.rdbuf();
    WriteContent("Tests/FixtureStore", text.str());
    std::string slots;
    for (int i = 0; i < 6; ++i) {
        slots += fmt::format(R"({}{{ "name": "Extra{}", "template": "Templates/Store/ExhibitionSlot",
                                 "position": [{}, 0, -2.5] }})",
                             i ? "," : "", i, -3.75 + 1.5 * i);
    }
    std::vector<int> indexes(open);
    std::iota(indexes.begin(), indexes.end(), 0);
    WriteContent("FixtureLevel", fmt::format(R"({{ "template": "Tests/FixtureStore", "overrides": {{
        "Rooms/LivingRoom/Exhibitions/Sofas": {{
          "components": {{ "ExhibitionUnitView": {{ "_slotsDefaultPayedIndexes": [{}] }} }} }},
        "Rooms/LivingRoom/Exhibitions/Sofas/Work/Stages/Tier0/Slots": {{ "children": [{}] }} }} }})",
                                             fmt::join(indexes, ", "), slots));
    BootStore();
}

// Returns false if no dialog comes within 5 s. The second of waiting lets it settle before the
// tap.
bool GrownStoreTest::CloseDialog() {
    Ref<UIDialogWindow> dialog;
    if (!RunUntil([&] { return (dialog = Find<UIDialogWindow>()); }, 5s)) {
        return false;
    }
    RunFor(1s);
    return Gestures::Tap(dialog->btnClose()) && RunUntil([&] { return !dialog; }, 3s);
}

}
