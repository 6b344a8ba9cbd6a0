#include "Game/Game.h"
#include "Host/Paths.h"
#include "Services/SaveFile.h"
#include "TestSupport/AppTest.h"

namespace {

namespace fs = std::filesystem;

/// What a file missing from the game's content stands for in a breakage.
constexpr std::string_view Missing = "";

struct Breakage {
    std::string_view name;
    std::string_view path;
    /// What the file holds in place of the shipped one, or `Missing`.
    std::string_view json;
    /// The error lines that the game logs, each by a part of it, in any order.
    std::vector<std::string_view> errors;
};

constexpr std::string_view CannotStart = "The game cannot start: its content is damaged or incomplete.";

const Breakage Breakages[] = {
    {"LoaderNotJson", "Scenes/LoadScene", "{ broken", {"Scenes/LoadScene.json", CannotStart}},
    {"StoreSceneNotAnObject", "Scenes/GameScene", "[1, 2]", {"Scenes/GameScene.json", CannotStart}},
    {"LevelCutShort",
     "Templates/Levels/Store",
     R"({"type": "SceneObject", "components": [{"type": )",
     {"Templates/Levels/Store.json", CannotStart}},
    {"LevelMissing",
     "Templates/Levels/Store",
     Missing,
     {R"(there is no file "Templates/Levels/Store.json")", CannotStart}},
    {"TemplateMissing",
     "Templates/Characters/Assistant",
     Missing,
     {R"(there is no file "Templates/Characters/Assistant.json")", CannotStart}},
    {"SettingsMissing",
     "Settings/GameCoreSettings",
     Missing,
     {CannotStart, "Settings/GameCoreSettings.json: the settings are missing"}},
    {"SettingsOfTheWrongType",
     "Settings/GameCoreSettings",
     R"({"type": "GameCoreSettings", "popUps": {"enable": "yes"}})",
     {"Settings/GameCoreSettings.json: popUps.enable: expected true or false", CannotStart}},
    {"SettingsFirstReadAtTheFirstPayment",
     "Settings/GraduallyPayingSettings",
     R"({"type": "GraduallyPayingSettings", "timeout": "soon"})",
     {"Settings/GraduallyPayingSettings.json: timeout: expected a number", CannotStart}},
    {"PriceBelowZero",
     "Configs/Prices/LivingRoomExhibition",
     R"({"type": "UpgradePropertyDataConfig", "priceConfig": {"start": -10, "step": 1e300}})",
     {"Configs/Prices/LivingRoomExhibition.json: priceConfig: start must be a number from 0 up", CannotStart}},
    {"PackPriceBelowZero",
     "Settings/GameplaySettings",
     R"({"type": "GameplaySettings", "packPriceConfig": {"id": "PackPrice", "valueConfig": {"start": -10, "step": 1e300}}})",
     {"Settings/GameplaySettings.json: packPriceConfig.valueConfig: start must be a number from 0 up", CannotStart}},
    {"PaletteMissing", "Palette", Missing, {"Palette.json: the file is missing or cannot be read", CannotStart}},
    {"ProjectContextMissing", "ProjectContext", Missing, {"has no binding for", CannotStart}},
    {"PreProjectContextNotJson",
     "PreProjectContext",
     "{ broken",
     {"PreProjectContext.json: parse error", R"(The template "PreProjectContext" is broken)", CannotStart}},
};

/// The shipped game with one of its files broken or missing: it says which, and stops instead of loading forever or
/// playing on without it, and leaves the save as it was.
class BrokenContentTest : public AppTest, public testing::WithParamInterface<Breakage> {
protected:
    /// Plays from a copy of the shipped content without the file.
    void RemoveContent(std::string_view path) {
        const fs::path copy = scratchDir() / "shipped";
        fs::copy(ShippedContentDir(), copy, fs::copy_options::recursive);
        ASSERT_TRUE(fs::remove(copy / fmt::format("{}.json", path)));
        config.contentDirs = {copy};
    }
};

TEST_P(BrokenContentTest, SaysWhichFileAndStopsWithTheSaveKept) {
    const Breakage& breakage = GetParam();
    SaveFile::Get().Write("SoftCurrencyAmount", "double", 250);
    if (breakage.json == Missing) {
        RemoveContent(breakage.path);
    } else {
        WriteContent(std::string(breakage.path), breakage.json);
    }
    Restart();
    for (const std::string_view error : breakage.errors) {
        ExpectError(std::string(error));
    }
    StartGame();
    ASSERT_TRUE(RunUntil([&] { return app().exitCode().has_value(); }, 10s)) << "the game stops";
    EXPECT_EQ(app().exitCode(), EXIT_FAILURE);

    Restart();
    const auto money = SaveFile::Get().Read("SoftCurrencyAmount");
    ASSERT_TRUE(money);
    EXPECT_EQ(money->value.number(), 250);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenContentTest, testing::ValuesIn(Breakages),
                         [](const testing::TestParamInfo<Breakage>& info) { return std::string(info.param.name); });

}
