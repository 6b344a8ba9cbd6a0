/*
 * Restarts the app over a save folder in which files were damaged, and makes writes fail with a
 * full disk, to check that preferences and notifications lose no more than they must. Files are
 * compared byte by byte and warnings are counted in the log. The app is stopped before a file is
 * planted and restarted after it, because the services read their files as they start.
 */
#include "Core/Time.h"
#include "Services/Notifications.h"
#include "Services/Preferences.h"
#include "TestSupport/AppTest.h"
#include "TestSupport/FullDisk.h"

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using namespace std::string_view_literals;

std::string Bytes(const fs::path& path) {
    // Reads in binary mode, so that no line ending is translated and the result can be compared
    // with the bytes written.
    return (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
}

class DataFileTest : public AppTest {
protected:
    fs::path file(std::string_view name) const { return config.saveDir / name; }
};

struct Damage {
    const char* name;
    const char* file;
    // A view with a length, because one of the rows begins with a zero byte. That row needs the sv
    // suffix: as a plain literal it would end at that byte and be empty.
    std::string_view bytes;
};

// Besides broken JSON there are files that parse well but have the wrong shape, a missing time, a
// value of the wrong type or a number that is far too large. One such value makes the whole file
// count as damaged.
const Damage Damages[] = {
    {"garbage", "preferences.json", "\x7f\x45LF\x02\x01\x01 not a word of JSON"},
    {"cut short", "preferences.json", R"({"ShowMeter": 1, "Devi)"},
    {"empty", "preferences.json", ""},
    {"a list", "preferences.json", "[1, 2]"},
    {"a choice as text", "preferences.json", R"({"ShowMeter": "yes"})"},
    {"a huge choice", "preferences.json", R"({"ShowMeter": 1e300})"},
    {"a device id as a number", "preferences.json", R"({"DeviceId": 12})"},
    {"garbage", "notifications.json", "\x00\x01\x02 garbage"sv},
    {"cut short", "notifications.json", R"([{"id": 1, "title": "Come back", "fireAt": 18)"},
    {"an object", "notifications.json", R"({"id": 1, "fireAt": 4000000000})"},
    {"an id as text", "notifications.json", R"([{"id": "one", "fireAt": 4000000000}])"},
    {"no time", "notifications.json", R"([{"id": 1, "title": "Come back"}])"},
    {"a huge time", "notifications.json", R"([{"id": 1, "fireAt": 1e300}])"},
    {"a huge id", "notifications.json", R"([{"id": 1e12, "fireAt": 4000000000}])"},
    {"a title as a number", "notifications.json", R"([{"id": 1, "title": 5, "fireAt": 4000000000}])"},
    {"an icon as a number", "notifications.json", R"([{"id": 1, "smallIcon": 5, "fireAt": 4000000000}])"},
    {"a channel as a list", "notifications.json", R"([{"id": 1, "channelId": [], "fireAt": 4000000000}])"},
    {"a colour that is none", "notifications.json", R"([{"id": 1, "smallIconColor": "#12", "fireAt": 4000000000}])"},
    {"a colour as a number", "notifications.json", R"([{"id": 1, "smallIconColor": 7, "fireAt": 4000000000}])"},
};

// Each damaged file is kept byte for byte beside the new one, a warning names it, the service starts with its
// defaults, and what it writes next reads back. Damage that comes again is kept under the next number.
TEST_F(DataFileTest, ADamagedFileIsKeptAsideAndTheServiceStartsWithItsDefaults) {
    // Counts the damage for each file separately, as the numbers of the kept files do: the first
    // row gives preferences.json.damaged-1, and notifications.json starts at 1 again.
    std::map<std::string, int> damagedBefore;
    for (const Damage& damage : Damages) {
        SCOPED_TRACE(fmt::format("{}: {}", damage.file, damage.name));
        const bool preferences = std::string_view(damage.file) == "preferences.json";
        Stop();
        fs::create_directories(config.saveDir);
        std::ofstream(file(damage.file), std::ios::binary) << damage.bytes;
        const std::string warning = fmt::format("{} is damaged", file(damage.file).string());
        // The log carries over from row to row, so the check is for one more warning than before.
        const int warnedBefore = CountLogged(warning);
        Restart();
        if (preferences) {
            // The fallback -1 comes back even where the broken text holds a readable ShowMeter of
            // 1: nothing is salvaged from a damaged file.
            EXPECT_EQ(Preferences::Get().GetInt("ShowMeter", -1), -1);
            Preferences::Get().SetInt("ShowMeter", 1);
        } else {
            EXPECT_TRUE(Notifications::Get().pending().empty());
            // An hour ahead, so that the notification is still pending after the next restart.
            Notifications::Get().Schedule({.id = 1, .title = "Soon", .fireAt = Time::utcNow() + 1h});
        }
        EXPECT_EQ(CountLogged(warning), warnedBefore + 1);
        const int number = ++damagedBefore[damage.file];
        EXPECT_EQ(Bytes(fmt::format("{}.damaged-{}", file(damage.file).string(), number)), damage.bytes);

        Restart();
        if (preferences) {
            EXPECT_EQ(Preferences::Get().GetInt("ShowMeter"), 1);
        } else {
            EXPECT_EQ(Notifications::Get().Find(1)->title, "Soon");
        }
        EXPECT_EQ(CountLogged(warning), warnedBefore + 1) << "what the service wrote is whole";
    }
}

// The reminder is cancelled and scheduled again in one frame as the game starts: that is one write at the frame's end,
// and a disk that takes none is reported once until it takes one again.
TEST_F(DataFileTest, TheScheduleIsWrittenOnceAFrameAndAFailingDiskIsReportedOnce) {
    const auto soon = Time::utcNow() + 1h;
    Notifications::Get().Schedule({.id = 1, .title = "Soon", .fireAt = soon});
    // Scheduled outside a frame, the notification is on disk as soon as the call returns.
    const std::string soonWritten = Bytes(file("notifications.json"));
    std::function<void()> inNextFrame;
    EveryUpdate(this, [&] {
        // The hook runs in each update, but the exchange empties the function before calling it,
        // so each step given to it runs once.
        if (const auto run = std::exchange(inNextFrame, nullptr)) {
            run();
        }
    });
    inNextFrame = [&] {
        Notifications::Get().Cancel(1);
        Notifications::Get().Schedule({.id = 1, .title = "Later", .fireAt = soon + 1h});
        EXPECT_EQ(Bytes(file("notifications.json")), soonWritten) << "not yet";
    };
    Step();
    const std::string laterWritten = Bytes(file("notifications.json"));
    EXPECT_NE(laterWritten, soonWritten);
    {
        const FullDisk full;
        ExpectError("Cannot write " + file("notifications.json").string());
        inNextFrame = [&] { Notifications::Get().Schedule({.id = 2, .title = "Still later", .fireAt = soon + 2h}); };
        Step();
        // This second write fails too, the first having been tried at the end of the frame. Both
        // together give one line in the log.
        Notifications::Get().Schedule({.id = 3, .title = "Last", .fireAt = soon + 3h});
        EXPECT_EQ(CountLogged("Cannot write"), 1);
        EXPECT_EQ(Bytes(file("notifications.json")), laterWritten) << "the last good schedule stays";
        // The schedule in memory goes on without the disk and holds all three.
        EXPECT_EQ(Notifications::Get().pending().size(), 3);
    }
    // The disk takes writes again, and the cancellation writes the whole schedule. That also saves
    // notification 2, whose own write had failed.
    Notifications::Get().Cancel(3);
    EXPECT_EQ(CountLogged("notifications.json can be written again"), 1);
    Restart();
    EXPECT_EQ(Notifications::Get().Find(1)->title, "Later");
    EXPECT_EQ(Notifications::Get().Find(2)->title, "Still later");
    EXPECT_FALSE(Notifications::Get().Find(3));
}

}
