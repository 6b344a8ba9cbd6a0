/*
 * Exercises values kept in the save file: plain numbers, whole records and a platform-dependent
 * setting. A property object is a handle on a key that reads the file when first asked, so tests
 * make fresh handles, or restart the app, to tell what was stored from what one handle holds.
 * Setting a value stores it and signals the change, while reading never writes the default.
 * Unreadable data is logged and replaced by the default.
 */
#include "KorvaltCore.Game/Configs/PlatformDecoupledConfig.h"
#include "KorvaltCore.Game/SaveProperties/SaveRecords.h"
#include "Services/SaveFile.h"
#include "TestSupport/AppTest.h"

namespace KorvaltCore::Game {
namespace {

class SavePropertyTest : public AppTest {
protected:
    // Each call makes a new handle with the default 7, so a 7 read back means that nothing usable
    // was stored.
    static TheSaveProperty<int> Coins() { return {"Coins", 7}; }
};

TEST_F(SavePropertyTest, ReadingWritesNothingAndEverySetIsStoredAndSignalled) {
    auto coins = Coins();
    EXPECT_EQ(coins.value(), 7);
    EXPECT_FALSE(SaveFile::Get().Read("Coins"));

    int changes = 0;
    coins.onChange.On(this, [&] { ++changes; });
    coins.SetValue(3);
    // Setting an equal value signals again, hence two changes.
    coins.SetValue(3);
    EXPECT_EQ(changes, 2);
    Restart();
    EXPECT_EQ(Coins().value(), 3);
}

TEST_F(SavePropertyTest, AHeldValueSurvivesItsFirstReadAndSavingAnUnreadOneKeepsWhatIsStored) {
    Coins().SetValue(3);
    // This handle has read nothing yet. Saving it must not put its default 7 over the stored 3.
    Coins().Save();
    EXPECT_EQ(Coins().value(), 3);

    auto held = Coins();
    // While saving is off the 9 lives only in this handle, and its first read must not replace it
    // with the stored 3. Save() writes it once saving is allowed again.
    held.allowToSave = false;
    held.SetValue(9);
    EXPECT_EQ(held.value(), 9);
    EXPECT_EQ(Coins().value(), 3);
    held.allowToSave = true;
    held.Save();
    EXPECT_EQ(Coins().value(), 9);
}

TEST_F(SavePropertyTest, AValueThatCannotBeReadIsLoggedAndTheDefaultTakesItsPlace) {
    SaveFile::Get().Write("Coins", "string", "many");
    ExpectError("Saved \"Coins\": expected int, found string");
    EXPECT_EQ(Coins().value(), 7);
    EXPECT_TRUE(SaveFile::Get().hadUnreadableValue()) << "so the file is kept before the default is written";

    SaveFile::Get().Write("Speed", "UpgradePropertySaveData", Data::Parse(R"({"_level": 4, "_milestone": []})"));
    ExpectError("_milestone: expected a number");
    UpgradePropertySaveData speed("Speed");
    // One bad field rejects the whole record: the level is the default 1, although the stored 4
    // was readable by itself.
    EXPECT_EQ(speed.value()->level(), 1);
    speed.value()->SetLevel(2);
    EXPECT_EQ(SaveFile::Get().Read("Speed")->value.Dump(), R"({"_level":2,"_milestone":0})");
}

TEST_F(SavePropertyTest, ANumberSavedAsAnotherTypeOfNumberIsReadIfItFits) {
    struct Case {
        std::string_view savedType;
        Data saved;
        std::string_view readAs;
        /// Or the error, and then the default.
        double read;
        std::string_view error;
    };
    // A number may change type if its value survives. 2.5 is not whole, and 1e10 is whole but
    // above the largest int, so both give the same error. 1e300 is beyond the range of a float.
    // Bools and strings are never converted, not even "40".
    const Case cases[] = {
        {"int", 40, "double", 40, ""},
        {"int", -3, "float", -3, ""},
        {"double", 12, "int", 12, ""},
        {"float", 2.5, "double", 2.5, ""},
        {"double", 2.5, "int", 7, "expected a whole number"},
        {"double", 1e10, "int", 7, "expected a whole number"},
        {"double", 1e300, "float", 7, "the number is too large"},
        {"bool", true, "double", 7, "expected double, found bool"},
        {"string", "40", "int", 7, "expected int, found string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {} as {}", c.savedType, c.saved.Dump(), c.readAs));
        SaveFile::Get().Write("Amount", c.savedType, c.saved);
        if (!c.error.empty()) {
            // Announced before the read below, which is what logs the error.
            ExpectError(std::string(c.error));
        }
        const double read = c.readAs == "int"     ? TheSaveProperty<int>("Amount", 7).value()
                            : c.readAs == "float" ? TheSaveProperty<float>("Amount", 7).value()
                                                  : TheSaveProperty<double>("Amount", 7).value();
        EXPECT_EQ(read, c.read);
        EXPECT_EQ(SaveFile::Get().hadUnreadableValue(), !c.error.empty());
        Restart();
    }
}

TEST_F(SavePropertyTest, ARecordThatIsSetSavesItsLaterChangesButNotNonChanges) {
    BonusLevelsSaveData bonus;
    // Once set, the record is tied to its property, and a change made through the record is saved
    // without another SetValue().
    bonus.SetValue(std::make_shared<BonusLevelsRecord>());
    int changes = 0;
    bonus.onChange.On(this, [&] { ++changes; });
    bonus.value()->SetPrompted(3);
    // The level is already marked as prompted, so this call neither counts as a change nor signals
    // one.
    bonus.value()->SetPrompted(3);
    EXPECT_EQ(changes, 1);
    Restart();
    EXPECT_TRUE(BonusLevelsSaveData().value()->IsPrompted(3));
    EXPECT_FALSE(BonusLevelsSaveData().value()->IsPassed(3));
}

TEST_F(SavePropertyTest, FreshRecordsReadTheirDefaultsAndEveryAmountIsWritten) {
    UpgradePropertySaveData speed("Speed");
    VelkaPushNotificationSaveData reminder;
    BoostersSaveData boosters;
    EXPECT_EQ(std::tuple(speed.value()->level(), speed.value()->milestone()), std::tuple(1, 0));
    EXPECT_EQ(reminder.value()->scheduled(), VelkaPushNotificationRecord::SmallestDate);
    EXPECT_EQ(reminder.value()->scheduleCount(), 1);
    EXPECT_EQ(boosters.value()->GetAmount("Magnet"), 0);
    // Looking at the defaults above left no entry in the file for either key.
    EXPECT_FALSE(SaveFile::Get().Read("Speed") || SaveFile::Get().Read("BoostersSaveData"));

    int changes = 0;
    boosters.onChange.On(this, [&] { ++changes; });
    boosters.value()->SetAmount("Magnet", 2);
    // Unlike the bonus levels' marks, an amount is written and signalled even when it equals the
    // old one.
    boosters.value()->SetAmount("Magnet", 2);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(SaveFile::Get().Read("BoostersSaveData")->type, "BoostersSaveData");
    EXPECT_EQ(SaveFile::Get().Read("BoostersSaveData")->value.Dump(), R"({"_boostersAmount":{"Magnet":2}})");
}

TEST_F(SavePropertyTest, APlatformValueFollowsTheOverrideThenThePlatformThenTheCommonValue) {
    IntPlatformDecoupledConfig setting;
    FromData(Data::Parse(R"({"_commonValue": 1, "_androidValue": 2})"), setting);
    // Without the decoupled flag the common value is used, although an Android value is present.
    EXPECT_EQ(setting.value(), 1);
    // Only the flag is given here; the two values read earlier stay, as the final 2 shows.
    FromData(Data::Parse(R"({"_decoupled": true})"), setting);
    setting.SetRuntimeValue(3);
    EXPECT_EQ(setting.value(), 3);
    setting.ResetRuntimeValue();
    // With the override gone, the value for the platform the tests run as applies, not the common
    // 1.
    EXPECT_EQ(setting.value(), 2);
}

}
}
