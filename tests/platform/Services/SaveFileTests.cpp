/*
 * Puts the save through restarts, killed processes, damaged files, a full disk and missing
 * permissions, then checks what is left. Put and Number go through the running SaveFile, while
 * Bytes reads a file directly, so a test can compare what the app reports with what the disk
 * holds. Where a value must have reached the disk, a Restart comes before it is read. StartWriter
 * and Kill move the writing into a forked process that can die in the middle of a frame.
 */
#include "Core/Random.h"
#include "Services/Preferences.h"
#include "Services/SaveFile.h"
#include "TestSupport/AppTest.h"
#include "TestSupport/FullDisk.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

// A missing file and an empty one both give an empty string.
std::string Bytes(const fs::path& path) {
    return (std::ostringstream() << std::ifstream(path).rdbuf()).str();
}

class SaveFileTest : public AppTest {
protected:
    static void Put(std::string_view key, int value) { SaveFile::Get().Write(key, "int", value); }
    static int Number(std::string_view key) {
        const auto entry = SaveFile::Get().Read(key);
        return entry ? static_cast<int>(entry->value.number()) : -1;
    }
    fs::path path() const { return config.saveDir / "save.db"; }

    /// Starts a process that moves a coin from the wallet to the till in every frame, and waits until it runs.
    pid_t StartWriter() {
        // The save admits one process at a time, so the test lets go of it before the child opens
        // it.
        Stop();
        std::array<int, 2> ready{};
        EXPECT_EQ(pipe(ready.data()), 0);
        const pid_t writer = fork();
        if (writer == 0) {
            Restart();
            EveryUpdate(this, [] {
                // The yield invites a kill between the two writes, when the sum is one coin short.
                // The sum holds only if a frame is saved whole or not at all.
                Put("Wallet", Number("Wallet") - 1);
                std::this_thread::yield();
                Put("Till", Number("Till") + 1);
            });
            // A full frame runs before the pipe is closed, so the parent can count on at least one
            // moved coin.
            Step();
            close(ready[1]);
            // If the test process dies, the child gets another parent and the loop ends, so no
            // writer is left running.
            for (const pid_t test = getppid(); getppid() == test;) {
                Step();
            }
            _exit(0);
        }
        // The read below returns 0 once no write end is open. Left open here, this one would make
        // it wait forever.
        close(ready[1]);
        char ignored = 0;
        EXPECT_EQ(read(ready[0], &ignored, 1), 0);
        close(ready[0]);
        return writer;
    }

    static void Kill(pid_t writer) {
        // SIGKILL cannot be caught, so the writer has no chance to finish its frame. waitpid
        // returns once it is gone, and with it its hold on the save.
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
    }
};

TEST_F(SaveFileTest, ValuesSurviveARestartWhateverTheirKey) {
    // In a URI, ? and # would end the path and %41 would become A, so the existence check below
    // shows that the name is taken literally.
    config.saveDir /= "odd ?name#%41";
    Restart();
    const std::string key = "'); DROP TABLE entries; --";
    const Data record = Data::Parse(R"({"rooms": ["a", "it's"], "paid": 0.1})");
    SaveFile::Get().Write(key, "Rooms", record);
    Preferences::Get().SetInt("Meter", 1);

    Restart();
    EXPECT_TRUE(fs::exists(path()));
    EXPECT_EQ(SaveFile::Get().Read(key).value().type, "Rooms");
    EXPECT_EQ(SaveFile::Get().Read(key).value().value, record);
    EXPECT_FALSE(SaveFile::Get().Read("Meter"));
    EXPECT_EQ(Preferences::Get().GetInt("Meter"), 1);
    EXPECT_EQ(Preferences::Get().GetInt("Other", 7), 7);
}

TEST_F(SaveFileTest, AKillNeverSplitsTheWritesOfOneFrame) {
    constexpr int Coins = 100'000'000;
    Put("Wallet", Coins);
    Put("Till", 0);
    RandomGenerator moments;
    // The till carries over between rounds. StartWriter has waited for a frame, so even the
    // earliest kill must leave a higher count than the round before.
    for (int round = 0, till = 0; round < 25; ++round) {
        const pid_t writer = StartWriter();
        std::this_thread::sleep_for(std::chrono::microseconds(moments.Range(0, 20'000)));
        Kill(writer);
        Restart();
        ASSERT_EQ(Number("Wallet") + Number("Till"), Coins);
        ASSERT_GT(Number("Till"), till);
        till = Number("Till");
    }
}

TEST_F(SaveFileTest, ASecondProcessIsTurnedAway) {
    const pid_t writer = StartWriter();
    Restart();
    EXPECT_THROW(SaveFile::Get(), SaveInUseError);
    Kill(writer);
    // The same app gets the save once the writer is dead. Nothing was stored before, so the
    // writer's first frame took Till from -1, the mark of a missing entry, to 0.
    EXPECT_GE(Number("Till"), 0);
}

TEST_F(SaveFileTest, ADamagedFileIsSetAsideAndTheBackupTakesOver) {
    const std::vector<Action> damages{
        [&] { std::ofstream(path()) << std::string(5000, 'x'); },
        [&] { fs::resize_file(path(), fs::file_size(path()) / 2); },
        [&] { fs::resize_file(path(), 1); },
        [&] { fs::resize_file(path(), 0); },
    };
    // The backup holds 2 and the damaged file last held 3, so reading 2 shows which one was used.
    Put("Level", 2);
    SaveFile::Get().CreateBackup();
    for (std::size_t i = 0; i < damages.size(); ++i) {
        SCOPED_TRACE(i);
        Put("Level", 3);
        Stop();
        damages[i]();
        const std::string damaged = Bytes(path());
        Restart();
        ExpectError("Starting from the backup");
        EXPECT_EQ(Number("Level"), 2);
        // Files set aside earlier stay, so the number rises from .damaged-1 in round 0 to
        // .damaged-4 in round 3.
        EXPECT_EQ(Bytes(fmt::format("{}.damaged-{}", path().string(), i + 1)), damaged);
        EXPECT_TRUE(SaveFile::Get().wasSetAside());
        EXPECT_TRUE(SaveFile::Get().wasRestored());
        EXPECT_FALSE(SaveFile::Get().cannotSave());
        Restart();
        EXPECT_EQ(Number("Level"), 2);
        EXPECT_FALSE(SaveFile::Get().wasSetAside());
    }
}

TEST_F(SaveFileTest, WithNoBackupADamagedSaveStartsAfresh) {
    Put("Level", 3);
    Stop();
    std::ofstream(path()) << "garbage";
    std::ofstream(config.saveDir / "preferences.json") << "garbage";
    Restart();
    ExpectError("Starting afresh");
    EXPECT_EQ(Number("Level"), -1);
    EXPECT_TRUE(SaveFile::Get().wasSetAside());
    EXPECT_FALSE(SaveFile::Get().wasRestored());
    EXPECT_EQ(Preferences::Get().GetInt("Meter"), 0);
    Put("Level", 1);
    Restart();
    EXPECT_EQ(Number("Level"), 1);
}

TEST_F(SaveFileTest, AValueThatCannotBeReadLeavesTheFileOnlyOnceAWholeCopyIsKeptBesideIt) {
    Put("Level", 3);
    Put("Coins", 7);
    Put("Gems", 2);
    Stop();
    const std::string before = Bytes(path());
    const std::string copy = path().string() + ".damaged-1";

    Restart();
    int told = 0;
    SaveFile::Get().onUnreadableCopyKept.Add(this, [&] { ++told; });
    {
        // A copy that cannot be made holds the change back, as a write that fails does.
        const FullDisk full;
        ExpectError("cannot keep a copy as " + copy);
        SaveFile::Get().ReportUnreadableValue("Coins");
        EXPECT_FALSE(fs::exists(copy));
        EXPECT_TRUE(SaveFile::Get().cannotSave());
        EXPECT_EQ(told, 0) << "nobody hears of a copy that is not there";
    }
    EXPECT_EQ(Number("Coins"), -1) << "it reads as empty at once";
    SaveFile::Get().ReportUnreadableValue("Coins");
    Put("Level", 4);
    EXPECT_FALSE(SaveFile::Get().cannotSave());
    // The copy still has Level 3, Coins 7 and Gems 2, so it was made before any change of this run
    // reached the file.
    EXPECT_EQ(Bytes(copy), before);
    SaveFile::Get().ReportUnreadableValue("Gems");
    EXPECT_FALSE(fs::exists(path().string() + ".damaged-2")) << "once in a run";
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(SaveFile::Get().hadUnreadableValue());
    EXPECT_TRUE(SaveFile::Get().keptUnreadableCopy());

    Restart();
    EXPECT_EQ(std::tuple(Number("Level"), Number("Coins"), Number("Gems")), std::tuple(4, -1, -1));
    EXPECT_FALSE(SaveFile::Get().hadUnreadableValue());
    Put("Gems", 5);
    SaveFile::Get().ReportUnreadableValue("Gems");
    EXPECT_TRUE(fs::exists(path().string() + ".damaged-2")) << "and again in another run, beside the first";
}

TEST_F(SaveFileTest, AWriteToAFullDiskIsKeptAndTriedAgain) {
    Put("Level", 1);
    Restart();
    int told = 0;
    SaveFile::Get().onCannotSave.Add(this, [&] { ++told; });
    {
        const FullDisk full;
        EXPECT_EQ(Number("Level"), 1);
        ExpectError("Cannot write");
        Put("Level", 2);
        Step(3);
        EXPECT_EQ(Number("Level"), 2);
        EXPECT_TRUE(SaveFile::Get().cannotSave());
        EXPECT_EQ(told, 1) << "once, not at every try";
    }
    // The disk has room again since the block ended, so this frame can write the value held back.
    Step();
    EXPECT_EQ(CountLogged("Saving works again"), 1);
    EXPECT_FALSE(SaveFile::Get().cannotSave());
    Restart();
    EXPECT_EQ(Number("Level"), 2);
}

TEST_F(SaveFileTest, AReadOnlySaveIsPlayedAndLeftAlone) {
    Put("Level", 4);
    Stop();
    const std::string before = Bytes(path());
    // The user switched to below must be able to pass through the parent directory to reach the
    // save.
    fs::permissions(scratchDir(), fs::perms(0755));
    fs::permissions(path(), fs::perms(0444));
    fs::permissions(config.saveDir, fs::perms(0555));
    constexpr uid_t Nobody = 65534;
    const bool wasRoot = geteuid() == 0 && seteuid(Nobody) == 0; // root ignores permissions

    Restart();
    ExpectError("[Save] Cannot write");
    EXPECT_EQ(Number("Level"), 4);
    EXPECT_TRUE(SaveFile::Get().cannotSave());
    EXPECT_FALSE(SaveFile::Get().wasSetAside());
    Put("Level", 5);
    Stop();

    // Root has to be back before the permissions change, because the other user does not own the
    // directory. wasRoot is true only if the switch succeeded.
    EXPECT_TRUE(!wasRoot || seteuid(0) == 0);
    fs::permissions(config.saveDir, fs::perms::owner_all);
    EXPECT_EQ(Bytes(path()), before);
}

}
