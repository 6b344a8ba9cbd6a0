#include "Game/Game.h"
#include "KorvaltCore.Game/Controllers/SaveNoticeController.h"
#include "KorvaltCore.Game/LevelSystem/LevelManager.h"
#include "KorvaltCore.Game/Views/UI/Windows/NoticeDialog.h"
#include "Services/SaveFile.h"
#include "StoreNotice.h"
#include "TestSupport/AppTest.h"
#include "TestSupport/FullDisk.h"
#include "TestSupport/Gestures.h"

#include <fstream>

namespace {

using KorvaltCore::Game::LevelManager;
using KorvaltCore::Game::NoticeDialog;
using KorvaltCore::Game::SaveNoticeController;

/// The shipped store on a save folder that the case prepares, from the start until the player has had time to read.
class SaveNoticeTest : public AppTest {
protected:
    std::filesystem::path savePath() const { return config.saveDir / "save.db"; }

    /// Some progress, and a backup of it if asked for.
    void SaveProgress(bool backup = true) {
        SaveFile::Get().Write("SoftCurrencyAmount", "double", 900);
        if (backup) {
            SaveFile::Get().CreateBackup();
        }
        SaveFile::Get().Write("SoftCurrencyAmount", "double", 950);
        Stop();
    }

    void OpenStore() {
        StartGame();
        ASSERT_TRUE(RunUntil(
            [] {
                return LevelManager::initialized() && LevelManager::instance().started() &&
                       !Scenes::Get().Find("LoadScene");
            },
            30s));
    }

    /// What the notice says, or nothing if none shows within a few seconds.
    [[nodiscard]] std::string AwaitNotice() {
        if (!RunUntil([] { return ShownNotice() != nullptr; }, 5s)) {
            return {};
        }
        RunFor(1s); // it springs open, and is read
        return ShownNotice()->txtMessage()->text();
    }

    /// Taps "OK", and then nothing more is told for a while.
    void CloseAndExpectNoMore() {
        NoticeDialog* notice = ShownNotice();
        ASSERT_NE(notice, nullptr);
        ASSERT_TRUE(Gestures::Tap(notice->btnClose()));
        EXPECT_TRUE(RunUntil([] { return !Scenes::Get().FindComponent<NoticeDialog>(); }, 2s)) << "one tap closes it";
        EXPECT_EQ(AwaitNotice(), "");
    }
};

TEST_F(SaveNoticeTest, AReadableSaveTellsNothingAndKeepsNoCopy) {
    SaveProgress();
    Restart();
    OpenStore();
    EXPECT_EQ(AwaitNotice(), "");
    Stop();
    EXPECT_FALSE(std::filesystem::exists(savePath().string() + ".damaged-1"));
}

TEST_F(SaveNoticeTest, AnUnreadableSaveIsToldOnceTheStoreShows) {
    struct Case {
        std::string_view name;
        bool backup;
        /// Or else only the balance is.
        bool wholeFileDamaged;
        std::string_view error;
        std::string_view notice;
    };
    const Case cases[] = {
        {"NoBackup", false, true, "Starting afresh", SaveNoticeController::UnreadableText},
        {"Backup", true, true, "Starting from the backup", SaveNoticeController::UnreadableWithBackupText},
        {"OneValue", true, false, R"(Saved "SoftCurrencyAmount")", SaveNoticeController::PartlyUnreadableText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(config.saveDir);
        Restart();
        SaveProgress(c.backup);
        if (c.wholeFileDamaged) {
            std::ofstream(savePath()) << std::string(3000, '#');
        } else {
            Restart();
            SaveFile::Get().Write("SoftCurrencyAmount", "double", "lots");
        }
        Restart();
        ExpectError(std::string(c.error));
        OpenStore();
        EXPECT_EQ(AwaitNotice(), c.notice);
        CloseAndExpectNoMore();
    }
}

TEST_F(SaveNoticeTest, ADiskThatFillsDuringPlayIsToldOnce) {
    OpenStore();
    ASSERT_EQ(AwaitNotice(), "");
    {
        const FullDisk full;
        ExpectError("Will keep trying");
        SaveFile::Get().Write("SoftCurrencyAmount", "double", 1000);
        EXPECT_EQ(AwaitNotice(), SaveNoticeController::UnsavableText);
        CloseAndExpectNoMore();
    }
    RunFor(1s);
    {
        // Failing again after it has worked for a while is the same cause.
        const FullDisk full;
        ExpectError("Will keep trying");
        SaveFile::Get().Write("SoftCurrencyAmount", "double", 1100);
        EXPECT_EQ(AwaitNotice(), "");
    }
}

}
