/*
 * Exercises the debug GUI and the log console through simulated presses and typing. A test
 * registers drawing callbacks with DebugGui, steps the app so that they run, then looks controls
 * up by their text to learn where to tap. Results come back through locals that the callbacks
 * capture by reference, through the log, and through pixels of an off-screen capture. Places
 * belong to the last step taken, so a lookup has to follow a step whenever the layout may have
 * changed.
 */
#include "DebugUI/ConsoleCommands.h"
#include "DebugUI/DebugGui.h"
#include "DebugUI/LogConsole.h"
#include "Host/OffscreenDisplay.h"
#include "Input/Input.h"
#include "Rendering/Screen.h"
#include "TestSupport/AppTest.h"

namespace {

class DebugUITest : public AppTest {
protected:
    // Looks for the exact text, so "1" does not find "Button 1", and a text field is found by what
    // it currently holds. A missing control fails the test but still returns an empty rectangle,
    // which lets a bare call serve as a check that some text is shown.
    static Rect PlaceOf(std::string_view text) {
        const auto controls = DebugGui::Get().controls();
        const auto found = std::ranges::find(controls, text, &DebugGui::Control::text);
        EXPECT_NE(found, controls.end()) << text;
        return found == controls.end() ? Rect() : found->place;
    }

    // Press and release are handed over together, before the first step, so the GUI has to notice
    // a tap that begins and ends between two frames.
    void Tap(Vector2 point) {
        Input::Get().Press(point);
        Input::Get().Release();
        Step(3);
    }

    void Type(std::string text) {
        Input::Get().Type(text);
        Step(2);
    }
};

TEST_F(DebugUITest, PanelTakesItsOwnPressesScrollsAndIsDrawn) {
    DebugGui& gui = DebugGui::Get();
    std::vector<int> clicked;
    int variant = 0;
    std::string level = "1";
    Vector2 scroll;
    // The callback runs again on later steps and writes to the locals above, so they have to
    // outlive the steps taken here. The box's 305 is the view's 330 less the 25 passed to
    // ScrollView.
    gui.Listen({this, [&] {
                    gui.SetScale(1.5f);
                    gui.Group({{10, 50}, {340, 250}}, [&] {
                        gui.Panel({{}, {340, 250}}, "Cheats");
                        gui.Group({{5, 25}, {330, 220}}, [&] {
                            gui.ScrollView({330, 220}, scroll, 25, [&] {
                                gui.Box(305, [&] {
                                    variant = gui.Toolbar(variant, std::array<std::string, 3>{"A", "B", "C"});
                                    gui.Row(2, [&] { gui.Label("Level"), gui.TextField(level, 100); });
                                });
                                for (int i = 0; i < 10; ++i) {
                                    if (gui.Button(fmt::format("Button {}", i))) {
                                        clicked.push_back(i);
                                    }
                                }
                            });
                        });
                    });
                }});
    int reachedGame = 0;
    // Counts only presses that nobody claimed. It stays at 0 for as long as the panel claims what
    // lands on it.
    Input::Get().onDown.Add(this, [&](PointerEvent* pointer) { reachedGame += !pointer->claimed; });
    Step(2);

    Tap(PlaceOf("C").center());
    // The field is found by its content, "1". The backspace empties it before "42" is typed;
    // without it the level would hold three characters.
    Tap(PlaceOf("1").center());
    Type("\b");
    Type("42");
    Tap(PlaceOf("Button 1").center());
    EXPECT_EQ(variant, 2);
    EXPECT_EQ(level, "42");
    EXPECT_EQ(reachedGame, 0);

    OffscreenDisplay display;
    const auto picture = display.Capture();
    // Samples ten pixels in from the button's lower left corner. Blue has to exceed red by 0.1
    // there, which shows that the button was really drawn and not merely listed.
    const Vector2Int onButton = PlaceOf("Button 1").min() + 10.0f;
    EXPECT_GT(picture->GetPixel(onButton.x, onButton.y).b, picture->GetPixel(onButton.x, onButton.y).r + 0.1f);

    // The button is still listed with a place although the view clips it. A press there has to
    // pass through to the game and must not click it.
    Tap(PlaceOf("Button 9").center()); // scrolled out of sight
    EXPECT_EQ(reachedGame, 1);
    // A large offset brings the end of the list into view. The place is looked up again after the
    // steps because it moves with the scrolling.
    scroll.y = 1000;
    Step(2);
    Tap(PlaceOf("Button 9").center());
    // One entry for each effective tap: a button reports a click on a single frame, though a tap
    // spans three steps, and the clipped tap adds no extra 9.
    EXPECT_THAT(clicked, testing::ElementsAre(1, 9));
}

TEST_F(DebugUITest, ALaterListenerLiesOverAnEarlierOneAndTakesThePressesThere) {
    DebugGui& gui = DebugGui::Get();
    std::vector<std::string> clicked;
    Vector2 scroll;
    // The lower panel scrolls, so its buttons lie in a view of their own.
    gui.Listen({this, [&] {
                    gui.Panel({{0, 0}, {540, 600}}, "Lower");
                    gui.Group({{10, 40}, {520, 500}}, [&] {
                        gui.ScrollView({520, 500}, scroll, 20, [&] {
                            for (const char* name : {"Covered", "Free"}) {
                                if (gui.Button(name)) {
                                    clicked.emplace_back(name);
                                }
                            }
                        });
                    });
                }});
    // Here the button is declared before the panel that surrounds it, the reverse of the lower
    // listener, and it still has to get its press.
    gui.Listen({this, [&] {
                    if (gui.Button({{300, 0}, {240, 80}}, "Upper")) {
                        clicked.emplace_back("Upper");
                    }
                    gui.Panel({{0, 0}, {540, 80}}, "");
                }});
    Step(2);
    const Rect covered = PlaceOf("Covered");
    const Rect free = PlaceOf("Free");
    // Guards the setup. Screen y grows upwards, so a lower edge no lower than Upper's puts the
    // button within the strip that the upper panel covers.
    ASSERT_GE(covered.min().y, PlaceOf("Upper").min().y) << "under the upper panel";

    OffscreenDisplay display;
    const auto picture = display.Capture();
    const auto pixel = [&](Vector2 at) { return picture->GetPixel(int(at.x), int(at.y)); };
    // The uncovered button gives the reference colour. The covered one has to be less blue by 0.2,
    // so the panel is drawn over it and not only first in line for presses.
    EXPECT_GT(pixel(free.center()).b, pixel(free.center()).r + 0.1f);
    EXPECT_LT(pixel(covered.center()).b, pixel(free.center()).b - 0.2f) << "the upper panel hides the lower button";

    // This tap must leave no entry: it meets the upper panel beside the Upper button, and the
    // panel keeps it from the button below.
    Tap(covered.center());
    Tap(PlaceOf("Upper").center());
    Tap(free.center());
    EXPECT_THAT(clicked, testing::ElementsAre("Upper", "Free"));
}

TEST_F(DebugUITest, ALabelCanStandOnAPlateThatReadsOverAPalePicture) {
    // The backdrop's red is 0xF2, about 0.95, and the plate's is 0x10, about 0.06, so the limit of
    // 0.2 below tells plate from backdrop clearly.
    Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {"backgroundColor": "#F2E6C8"}}})");
    DebugGui& gui = DebugGui::Get();
    gui.Listen({this, [&] {
                    gui.Label({{0, 0}, {270, 100}}, "88", {.fontSize = 30, .color = Colors::White});
                    gui.Label({{270, 0}, {270, 100}}, "99",
                              {.fontSize = 30, .color = Colors::White, .plate = Color::Hex(0x10121C)});
                }});
    Step(2);
    OffscreenDisplay display;
    const auto picture = display.Capture();
    for (const auto& [text, dark] : {std::pair{"88", false}, std::pair{"99", true}}) {
        SCOPED_TRACE(text);
        // Just left of the first digit, where only a plate can be.
        const Rect place = PlaceOf(text);
        const Color beside = picture->GetPixel(int(place.min().x) - 3, int(place.center().y));
        EXPECT_EQ(beside.r < 0.2f, dark);
    }
}

TEST_F(DebugUITest, AListenerThatThrowsLeavesTheOthersWorking) {
    DebugGui& gui = DebugGui::Get();
    Vector2 scroll;
    // Throws from inside a box inside a scroll view, so both are still open when the exception
    // leaves the callback.
    Subscription broken = gui.Listen({this, [&] {
                                          gui.ScrollView({100, 100}, scroll, 10, [&] {
                                              gui.Box(90, [] { throw std::runtime_error("broken entry"); });
                                          });
                                      }});
    gui.Listen({this, [&] { gui.Label("Fine"); }});
    ExpectError("broken entry");
    Step();
    // An x of 0 shows that no offset from the abandoned view or box carried over into the next
    // listener.
    EXPECT_EQ(PlaceOf("Fine").min().x, 0);
}

TEST_F(DebugUITest, ConsoleRunsWhatIsTypedAndShowsTheLog) {
    auto* console = Spawn(R"({"components": {"LogConsole": {"enabled": false}}})")->GetComponent<LogConsole>();
    ConsoleCommands::Get().Add("repeat", "Repeats a word",
                               {this, [](const std::string& word, int times) { return word.size() * times; }});
    // Logged while the console is disabled, yet it has to appear once the console is enabled, with
    // the colour tags stripped from its text.
    Log::Warning("<color=#FF0000>Early</color> line");
    Step();
    EXPECT_TRUE(DebugGui::Get().controls().empty());

    console->SetEnabled(true);
    Step(2);
    PlaceOf("Early line");
    Tap(PlaceOf("").center());
    // The quotes make one argument of three characters, so the command returns 3 * 4 = 12.
    Type("repeat \"a b\" 4");
    Type("\n");
    PlaceOf("> repeat \"a b\" 4");
    PlaceOf("Returned: 12");

    // One argument too few, one too many, and a number that is no int. Each has to be refused with
    // a log line instead of running.
    for (const char* line : {"repeat a", "repeat a b", "repeat a 1.5"}) {
        ConsoleCommands::Get().Execute(line);
    }
    EXPECT_EQ(CountLogged("Cannot run repeat"), 3);
    ConsoleCommands::Get().Remove("repeat");
    ConsoleCommands::Get().Execute("repeat a 1");
    EXPECT_EQ(CountLogged("Unknown command: repeat"), 1);
}

TEST_F(DebugUITest, TheConsoleKeepsAboveWhatCoversTheBottomOfTheScreen) {
    Spawn(R"({"components": {"LogConsole": {}}})");
    for (int line = 0; line < 40; ++line) {
        Log::Info("Line {}", line);
    }
    for (const float inset : {0.0f, 150.0f}) {
        SCOPED_TRACE(inset);
        Screen::SetBottomInset(inset);
        Step(2);
        const auto controls = DebugGui::Get().controls();
        // The lowest edge of all the controls, which needs at least one control to be listed. It
        // may lie at most 30 from the inset, so the console neither sinks under it nor floats far
        // above.
        const float bottom =
            std::ranges::min(controls, {}, [](const auto& control) { return control.place.min().y; }).place.min().y;
        // The newest line is in sight, just above the inset.
        EXPECT_GE(PlaceOf("Line 39").min().y, inset);
        EXPECT_NEAR(bottom, inset, 30);
        EXPECT_LE(PlaceOf("Console").max().y, Screen::size().y);
    }
}

}
