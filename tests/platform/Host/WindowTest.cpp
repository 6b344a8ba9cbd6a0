/*
 * Runs the game in a real window on a private X server, with xdotool supplying the clicks and the
 * X server supplying the pictures. Each run opens the server first and the window second, begins
 * loading the scene, starts a routine and then blocks in Run until that routine ends the app. The
 * routines therefore do the acting, and they leave clicks or pictures in the fixture for the test
 * to check afterwards.
 */
#include "Content/SceneLoading.h"
#include "Core/Time.h"
#include "Host/OffscreenDisplay.h"
#include "Host/Paths.h"
#include "Host/WindowHost.h"
#include "PictureOfWindow.h"
#include "Rendering/Camera.h"
#include "Rendering/Graphics.h"
#include "Rendering/Screen.h"
#include "UI/Button.h"

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Measured in unscaled time. A click that never arrives would otherwise leave the routine waiting
// forever.
constexpr float PatienceSeconds = 60;

/// An X server of its own, which this process and its children use for as long as it lives.
class VirtualDisplay {
public:
    // Xvfb picks a free display number itself and writes it to the pipe, so parallel runs do not
    // collide. The constructor returns only once that number has arrived, when the server can be
    // connected to.
    VirtualDisplay() {
        std::array<int, 2> ends{};
        EXPECT_EQ(pipe(ends.data()), 0);
        const std::string reportTo = std::to_string(ends[1]);
        // Nine strings in an array of ten: the last element stays null, which ends the argument
        // list.
        const std::array<const char*, 10> arguments{
            "Xvfb", "-displayfd", reportTo.c_str(), "-screen", "0", "1280x1280x24", "-nolisten", "tcp", "-noreset"};
        const int error =
            posix_spawnp(&_server, "Xvfb", nullptr, nullptr, const_cast<char* const*>(arguments.data()), environ);
        // This copy of the writing end has to be closed before reading. Otherwise a server that
        // died early would never produce an end of file, and the read would hang.
        close(ends[1]);
        std::string name = ":";
        // Reads up to the newline, so "99" makes the name ":99". A bare ":" means that the server
        // ended without reporting.
        for (char digit = 0; read(ends[0], &digit, 1) == 1 && digit != '\n';) {
            name += digit;
        }
        close(ends[0]);
        if (error != 0 || name == ":") {
            throw std::runtime_error("Xvfb did not start");
        }
        setenv("DISPLAY", name.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }

    // Waiting after the signal reaps the child, so no zombie process is left behind.
    ~VirtualDisplay() {
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
    }

private:
    pid_t _server = 0;
};

class WindowTest : public testing::Test, public Object {
protected:
    WindowTest() {
        // Loads the graphics driver for good. Unloaded with the window, its own globals would be reported as leaks.
        const OffscreenDisplay driverLoader;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        config.contentDirs = {ShippedContentDir().parent_path() / "tests/platform/Host/content", ShippedContentDir()};
    }

    WindowHost OpenWindow() const {
#if __has_feature(address_sanitizer)
        const __lsan::ScopedDisabler untracked; // the desktop's message bus never frees what it takes here
#endif
        // Builds the host directly in the caller's variable, while the leak checker is still
        // disabled for this scope.
        return {"Showcase", {540, 960}, config};
    }

    /// The share of an area's pixels that have about that colour.
    static float ShareOf(const Texture& picture, const Rect& area, std::uint32_t rgb) {
        int count = 0;
        for (int y = int(area.min().y); y < int(area.max().y); ++y) {
            for (int x = int(area.min().x); x < int(area.max().x); ++x) {
                const Color off = picture.GetPixel(x, y) - Color::Hex(rgb);
                count += std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.1f;
            }
        }
        return float(count) / (area.width() * area.height());
    }

    /// A square of the screen round a point of the world.
    static Rect Around(Vector3 point, float pixels) {
        return {Vector2(Camera::main()->WorldToScreenPoint(point)) - pixels / 2, Vector2(pixels)};
    }

    // The first picture has smooth edges and the second has not. Three frames pass after each
    // switch so that the window shows the new setting before it is read from outside.
    Routine LookWithAndWithoutSmoothEdges() {
        co_await Until([] { return Scenes::Get().FindComponent<Button>() != nullptr; });
        for (const bool smooth : {true, false}) {
            App::Get<Graphics>().smoothEdges = smooth;
            for (int frame = 0; frame < 3; ++frame) {
                co_await NextFrame();
            }
            pictures.push_back(PictureOfWindow("Showcase"));
        }
        App::Current().Quit(EXIT_SUCCESS);
    }

    /// Runs an xdotool command on the game's window.
    static void Send(std::string_view command) {
        // The search leaves its result for the chained command, which refers to the window as %1.
        EXPECT_EQ(std::system(fmt::format("xdotool search --name '^Showcase$' {}", command).c_str()), 0) << command;
    }

    // Each step waits for its effect, because xdotool returns before the game has handled the
    // event.
    Routine ClickResizeAndTerminate() {
        co_await Until([] { return Scenes::Get().FindComponent<Button>() != nullptr; });
        for (Button* button : Scenes::Get().FindComponents<Button>()) {
            button->onClick.Add(this, [this, name = button->name()] { clicked.push_back(name); });
        }
        // xdotool measures y from the top, so 850 of 960 is 110 from the bottom.
        Send("mousemove --window %1 165 850 click 1");
        co_await Until([this] { return clicked.size() == 1; });

        Send("windowsize %1 700 600");
        co_await Until([] { return Screen::size() == Vector2(700, 600); });
        // The dialog keeps its size and stays centred: the width grew by 160, so a button centre
        // at 375 moves by 80 to 455. The height of 600 less 490 again gives 110 from the bottom.
        Send("mousemove --window %1 455 490 click 1");
        co_await Until([this] { return clicked.size() == 2; });
        // The signal has to end Run with success, just as an ordinary quit would.
        std::raise(SIGTERM);
    }

    AppConfig config;
    std::vector<std::string> clicked;
    std::vector<Texture> pictures;
};

TEST_F(WindowTest, RealClicksReachButtonsAlsoAfterAResizeAndSigtermEndsTheRunCleanly) {
    // Declared before the host so that it is destroyed after it; the window needs its server until
    // the end.
    const VirtualDisplay display;
    WindowHost host = OpenWindow();
    App::Current().onLog.Add(this,
                             [](LogLevel level, std::string_view line) { EXPECT_NE(level, LogLevel::Error) << line; });
    EveryUpdate(this, [] {
        if (Time::unscaledTime() > PatienceSeconds) {
            App::Current().Quit(EXIT_FAILURE);
        }
    });
    SceneLoading::Begin("Showcase");
    StartRoutine(ClickResizeAndTerminate());

    EXPECT_EQ(host.Run(), EXIT_SUCCESS);
    EXPECT_THAT(clicked, testing::ElementsAre("Buy", "Later"));
    EXPECT_GT(App::Get<Graphics>().stats().triangles, 1000);
}

TEST_F(WindowTest, TheWindowShowsTheWorldUnderTheOverlaysWithAndWithoutSmoothEdges) {
    constexpr std::uint32_t Sky = 0x4FB4F2, SunlitFloor = 0xF4D9B0, Cream = 0xFFF6E5, Leaf = 0x58C26B;
    const VirtualDisplay display;
    WindowHost host = OpenWindow();
    SceneLoading::Begin("Showcase");
    StartRoutine(LookWithAndWithoutSmoothEdges());

    ASSERT_EQ(host.Run(), EXIT_SUCCESS);
    ASSERT_EQ(pictures.size(), 2);
    for (const Texture& picture : pictures) {
        // Around asks the main camera, so the host and its scene have to be alive still, although
        // Run has returned.
        EXPECT_GT(ShareOf(picture, Around({-0.35f, 0.5f, 1.5f}, 16), Sky), 0.7f);
        EXPECT_GT(ShareOf(picture, Around({-2, 0, -1}, 40), SunlitFloor), 0.9f);
        EXPECT_GT(ShareOf(picture, {{70, 180}, {400, 100}}, Cream), 0.7f);
        EXPECT_GT(ShareOf(picture, {{70, 70}, {190, 80}}, Leaf), 0.6f);
    }
}

TEST_F(WindowTest, WithNoDisplayItSaysSo) {
    // VirtualDisplay leaves its variables set when it goes, so they are cleared here, whichever
    // test ran before.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
        unsetenv(variable);
    }
    EXPECT_THAT([&] { OpenWindow(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

}
