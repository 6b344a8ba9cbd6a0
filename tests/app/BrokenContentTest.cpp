#include "Game/Game.h"
#include "Services/SaveFile.h"
#include "TestSupport/AppTest.h"

namespace {

struct Breakage {
    std::string_view name;
    std::string_view path;
    std::string_view json;
};

const Breakage Breakages[] = {
    {"LoaderNotJson", "Scenes/LoadScene", "{ broken"},
    {"StoreSceneNotAnObject", "Scenes/GameScene", "[1, 2]"},
    {"LevelCutShort", "Templates/Levels/Store", R"({"type": "SceneObject", "components": [{"type": )"},
};

/// The shipped game with one of the files it starts from broken: it says which, and stops instead of loading forever,
/// and leaves the save as it was.
class BrokenContentTest : public AppTest, public testing::WithParamInterface<Breakage> {};

TEST_P(BrokenContentTest, SaysWhichFileAndStopsWithTheSaveKept) {
    const Breakage& breakage = GetParam();
    SaveFile::Get().Write("SoftCurrencyAmount", "double", 250);
    WriteContent(std::string(breakage.path), breakage.json);
    Restart();
    ExpectError(fmt::format("{}.json", breakage.path));
    ExpectError("The game cannot start");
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
