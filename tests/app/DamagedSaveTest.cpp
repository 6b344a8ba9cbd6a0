#include "Game/Game.h"
#include "KorvaltCore.Game/Controllers/SaveNoticeController.h"
#include "KorvaltCore.Game/LevelSystem/Level.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.IdleArcade/LevelItems/Characters/MainCharacterView.h"
#include "KorvaltCore.IdleArcade/LevelItems/Paying/PaySection.h"
#include "Services/SaveFile.h"
#include "StoreNotice.h"
#include "TestSupport/AppTest.h"
#include "TestSupport/Gestures.h"

namespace {

namespace fs = std::filesystem;

using KorvaltCore::Game::LevelManager;
using KorvaltCore::Game::SaveNoticeController;
using namespace KorvaltCore::IdleArcade;

struct Row {
    std::string_view key;
    std::string_view type;
    std::string_view json;
};

/// A store some way in: two exhibitions open in the living room, most of their slots bought, some filled, a tier
/// bought on the first, and money to spend.
constexpr Row MidGame[] = {
    {"CashierDeskMoneyStorage", "int", "12"},
    {"LivingRoomExhibition0SlotsFilling", "SlotsFillingSaveData", R"({"_filled":[1]})"},
    {"LivingRoomExhibition0SlotsOpening", "InconsistentOpeningUnitsSaveData",
     R"({"_payed":[0,1,3,2],"_rvPayed":[],"_payedAmount":{"2":0,"3":0}})"},
    {"LivingRoomExhibition0StagesUpgrade", "SwitchOpeningUnitsSaveData", R"({"_rate":1,"_payed":20})"},
    {"LivingRoomExhibition1SlotsFilling", "SlotsFillingSaveData", R"({"_filled":[0]})"},
    {"LivingRoomExhibition1SlotsOpening", "InconsistentOpeningUnitsSaveData",
     R"({"_payed":[0,1],"_rvPayed":[],"_payedAmount":{"0":0,"1":0}})"},
    {"LivingRoomExhibitions", "InconsistentOpeningUnitsSaveData",
     R"({"_payed":[0,1],"_rvPayed":[],"_payedAmount":{}})"},
    {"Products", "ProductsSaveData", R"({"_amount":{"LivingRoomCrate":2}})"},
    {"SoftCurrencyAmount", "double", "900"},
};

struct Damage {
    std::string_view name;
    Row row;
    /// What the one error line says; empty where the game takes the value as it can, quietly. Where there is one, the
    /// store also tells the player, and keeps the file as it was beside the save.
    std::string_view error;
};

const Damage Damages[] = {
    {"MoneyAsText", {"SoftCurrencyAmount", "double", R"("lots")"}, R"(Saved "SoftCurrencyAmount": expected a number)"},
    // A whole number is a balance too.
    {"MoneyOfAnotherType", {"SoftCurrencyAmount", "int", "40"}, ""},
    {"MoneyOfAnotherKind", {"SoftCurrencyAmount", "bool", "true"}, "expected double, found bool"},
    {"HugeMoney", {"SoftCurrencyAmount", "double", "1e308"}, ""},
    {"NegativeMoney", {"SoftCurrencyAmount", "double", "-1e308"}, ""},
    {"RoomsOutOfRange",
     {"LivingRoomExhibitions", "InconsistentOpeningUnitsSaveData",
      R"({"_payed":[0,1,99,-4],"_rvPayed":[],"_payedAmount":{}})"},
     ""},
    {"RoomsAsAList", {"LivingRoomExhibitions", "InconsistentOpeningUnitsSaveData", "[1,2,3]"}, "expected a map"},
    {"SlotsOutOfRange",
     {"LivingRoomExhibition0SlotsOpening", "InconsistentOpeningUnitsSaveData",
      R"({"_payed":[2147483647,-1],"_rvPayed":[7],"_payedAmount":{"-3":5,"x":1,"2":-9}})"},
     ""},
    {"FilledSlotsOutOfRange",
     {"LivingRoomExhibition1SlotsFilling", "SlotsFillingSaveData", R"({"_filled":[99,-1,1e9]})"},
     ""},
    {"TierBeyondTheLast",
     {"LivingRoomExhibition0StagesUpgrade", "SwitchOpeningUnitsSaveData", R"({"_rate":99,"_payed":5})"},
     ""},
    {"NegativeTier",
     {"LivingRoomExhibition0StagesUpgrade", "SwitchOpeningUnitsSaveData", R"({"_rate":-2,"_payed":0})"},
     R"(Saved "LivingRoomExhibition0StagesUpgrade")"},
    {"TierPaymentTooBigForItsType",
     {"LivingRoomExhibition0StagesUpgrade", "SwitchOpeningUnitsSaveData", R"({"_rate":1,"_payed":1e12})"},
     "_payed: expected a whole number"},
    {"StoragesNegativeAndUnknown",
     {"Products", "ProductsSaveData", R"({"_amount":{"LivingRoomCrate":-50,"NoSuchCrate":3}})"},
     ""},
    {"NegativeDeskMoney", {"CashierDeskMoneyStorage", "int", "-100"}, ""},
    {"HugeDeskMoney", {"CashierDeskMoneyStorage", "int", "2147483647"}, ""},
    {"LevelBeyondTheLast", {"Level", "int", "99"}, ""},
    {"NegativeLevel", {"Level", "int", "-3"}, ""},
    {"UpgradeLevelHuge", {"MainCharacterSpeed", "UpgradePropertySaveData", R"({"_level":1000000,"_milestone":0})"}, ""},
    {"UpgradeLevelNegative",
     {"MainCharacterSpeed", "UpgradePropertySaveData", R"({"_level":-1,"_milestone":-1})"},
     "the level starts at 1"},
    {"TutorialAsText", {"TutorialPassed", "bool", R"("yes")"}, R"(Saved "TutorialPassed": expected true or false)"},
    {"SpawnSpotUnknown", {"MainCharacterRoomSpawnSpot", "string", R"("Nowhere")"}, ""},
    {"RoomsBeyondTheLast",
     {"RoomsOpening", "SequentialOpeningUnitsSaveData", R"({"_payedCount":99,"_rvPayedCount":0,"_payed":0})"},
     ""},
    {"RoomsNegative",
     {"RoomsOpening", "SequentialOpeningUnitsSaveData", R"({"_payedCount":-5,"_rvPayedCount":-1,"_payed":-100})"},
     R"(Saved "RoomsOpening": counts and amounts cannot be negative)"},
    {"AssistantsBeyondTheLast",
     {"LivingRoomAssistants", "SequentialOpeningUnitsSaveData",
      R"({"_payedCount":1000000,"_rvPayedCount":1000000,"_payed":0})"},
     ""},
    {"AssistantsAsText", {"LivingRoomAssistants", "SequentialOpeningUnitsSaveData", R"("three")"}, "expected a map"},
};

/// The shipped game on a save with one value damaged: it says what is wrong, plays on, and leaves the rest alone.
class DamagedSaveTest : public AppTest, public testing::WithParamInterface<Damage> {
protected:
    static void Write(const Row& row) { SaveFile::Get().Write(row.key, row.type, Data::Parse(row.json)); }

    static bool StoreOpen() {
        return LevelManager::initialized() && LevelManager::instance().started() && LevelManager::instance().level() &&
               !Scenes::Get().Find("LoadScene");
    }

    /// Walks to every pay spot that is for sale, paying into it on the way, and lets the visitors buy for a while.
    void Play() {
        Gestures::JoystickFinger finger;
        for (auto* section : Scenes::Get().FindComponents<PaySection>()) {
            auto* hero = Scenes::Get().FindComponent<MainCharacterView>();
            ASSERT_NE(hero, nullptr);
            if (section->state() == PaySectionState::Unlocked && section->payPoint()) {
                (void)finger.WalkTo(*hero->transform(), section->payPoint()->position(), 0.3f, 60 * 8);
                RunFor(2s);
            }
        }
        RunFor(60s);
    }

    /// The value under the key in the copy of the save that was kept beside it, or nothing if none was kept.
    std::optional<SaveFile::Entry> KeptAside(std::string_view key) {
        const fs::path save = config.saveDir;
        const fs::path copy = save / "save.db.damaged-1";
        if (!fs::exists(copy)) {
            return std::nullopt;
        }
        config.saveDir = scratchDir() / "kept";
        fs::create_directories(config.saveDir);
        for (const std::string suffix : {"", "-wal"}) {
            if (fs::exists(copy.string() + suffix)) {
                fs::copy_file(copy.string() + suffix, config.saveDir / ("save.db" + suffix));
            }
        }
        Restart();
        auto entry = SaveFile::Get().Read(key);
        Stop();
        config.saveDir = save;
        return entry;
    }
};

TEST_P(DamagedSaveTest, SaysWhatIsWrongAndPlaysOn) {
    const Damage& damage = GetParam();
    for (const Row& row : MidGame) {
        Write(row);
    }
    Write(damage.row);
    Restart();
    if (!damage.error.empty()) {
        ExpectError(std::string(damage.error));
    }
    StartGame();
    ASSERT_TRUE(RunUntil(StoreOpen, 30s)) << "the store opens";
    const bool damaged = !damage.error.empty();
    if (damaged) {
        ASSERT_TRUE(RunUntil([] { return ShownNotice() != nullptr; }, 5s)) << "the player is told";
        RunFor(1s);
        EXPECT_EQ(ShownNotice()->txtMessage()->text(), SaveNoticeController::PartlyUnreadableText);
        ASSERT_TRUE(Gestures::Tap(ShownNotice()->btnClose()));
    } else {
        EXPECT_FALSE(RunUntil([] { return ShownNotice() != nullptr; }, 3s)) << "nothing is told";
    }
    Play();
    Stop();

    // The damaged value was kept, as it was written, before the game wrote over it.
    const auto kept = KeptAside(damage.row.key);
    ASSERT_EQ(kept.has_value(), damaged);
    if (kept) {
        EXPECT_EQ(kept->type, damage.row.type);
        EXPECT_EQ(kept->value, Data::Parse(damage.row.json));
    }

    // The file still opens, and what was not damaged is as the game last wrote it, not lost.
    Restart();
    for (const Row& row : MidGame) {
        if (row.key != damage.row.key) {
            EXPECT_TRUE(SaveFile::Get().Read(row.key)) << row.key;
        }
    }
    if (damaged) {
        const auto entry = SaveFile::Get().Read(damage.row.key);
        EXPECT_TRUE(!entry || entry->value != Data::Parse(damage.row.json)) << "the next run starts it afresh too";
    }
    EXPECT_EQ(CountLogged("[Save]"), damaged ? 1 : 0) << "the copy is the one thing said of the file";
}

INSTANTIATE_TEST_SUITE_P(Values, DamagedSaveTest, testing::ValuesIn(Damages),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

}
