/*
 * Runs a headless app for one test inside a temporary folder and watches what it logs. The
 * constructor fills `config` and starts the first host; the stepping helpers then advance it frame
 * by frame, and `Restart` swaps in a fresh host on the same files. Log lines, expected errors and
 * the spawn count belong to the fixture, so they outlive a restart. Errors are judged as they
 * arrive, and expectations still unmet are reported at destruction.
 */
#include "TestSupport/AppTest.h"

#include "Content/SceneLoading.h"
#include "Host/OffscreenDisplay.h"
#include "Host/Paths.h"

#include <cstdlib>
#include <fstream>
#include <thread>

AppTest::AppTest(const std::vector<std::string>& fixtureDirs) {
    // mkdtemp replaces the X's in place, so the string must be writable and afterwards holds the
    // real folder name.
    std::string pattern = std::filesystem::temp_directory_path() / "showroom-test-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("Cannot make a scratch folder.");
    }
    _scratchDir = pattern;

    config.saveDir = _scratchDir / "save";
    config.printedLogLevel.reset();
    config.startedAt = std::chrono::sys_days(std::chrono::January / 1 / 2030);
    config.contentDirs = {_scratchDir / "content"};
    for (const std::string& folder : fixtureDirs) {
        config.contentDirs.push_back(ShippedContentDir().parent_path() / "tests" / folder);
    }
    config.contentDirs.push_back(ShippedContentDir());
    Restart();
}

AppTest::~AppTest() {
    Stop();
    // The app has stopped by now, so an error logged during its shutdown could still meet its
    // expectation.
    for (const std::string& text : _expectedErrors) {
        ADD_FAILURE() << "No error was logged with: " << text;
    }
    std::error_code ignored;
    std::filesystem::remove_all(_scratchDir, ignored);
}

void AppTest::Step(int frames) {
    while (frames-- > 0) {
        _host->Step();
    }
}

void AppTest::RunFor(Duration time) {
    // The small subtraction keeps rounding noise from adding a frame: a quotient of 30.0000001
    // gives 30 frames, while 30.2 gives 31.
    Step(Math::CeilToInt(time.count() / HeadlessHost::FrameSeconds - 1e-6));
}

bool AppTest::RunUntil(const Predicate& condition, Duration limit) {
    const double end = Time::unscaledTimeAsDouble() + limit.count();
    // Checked before the first step, so a condition that already holds costs no frame.
    while (!condition()) {
        if (Time::unscaledTimeAsDouble() >= end) {
            return false;
        }
        Step();
    }
    return true;
}

bool AppTest::RunUntilOutside(const Predicate& condition, Duration limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        Step();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

void AppTest::Stop() {
    _host.reset();
}

void AppTest::Restart() {
    Stop();
    // The old host is already gone here; assigning alone would build the new one while the old
    // still existed.
    _host = std::make_unique<HeadlessHost>(config);
    app().onLog.Add(this, &AppTest::OnLog);
    if (_display) {
        _display->Attach();
    }
}

void AppTest::WriteContent(const std::string& path, std::string_view json) {
    const auto file = _scratchDir / "content" / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
}

SceneObject* AppTest::Spawn(std::string_view json, Transform* parent) {
    // The rising number gives each call a file of its own: Spawned/Object1, then Spawned/Object2.
    const std::string path = fmt::format("Spawned/Object{}", ++_spawnCount);
    WriteContent(path, json);
    const auto* original = Resources::Load<SceneObject>(path);
    SceneObject* copy = Instantiate(original, parent);
    copy->SetName(original->name());
    return copy;
}

void AppTest::LoadScene(const std::string& name) {
    const auto load = SceneLoading::Begin(name);
    // A failed load also ends the wait, so it throws without using up the time limit.
    if (!RunUntil([&] { return load->isDone() || load->hasFailed(); }) || load->hasFailed()) {
        throw std::runtime_error("The scene did not load: " + name);
    }
}

std::shared_ptr<Texture> AppTest::Screenshot(const std::string& name) {
    AttachDisplay();
    auto picture = _display->Capture();
    if (const char* folder = std::getenv("SHOWROOM_SHOTS")) {
        const std::string file = name.empty() ? testing::UnitTest::GetInstance()->current_test_info()->name() : name;
        const auto path = std::filesystem::path(folder) / (file + ".png");
        std::filesystem::create_directories(path.parent_path());
        picture->SavePng(path);
    }
    return picture;
}

void AppTest::AttachDisplay() {
    if (!_display) {
        _display = std::make_unique<OffscreenDisplay>();
    }
    _display->Attach();
}

void AppTest::ExpectError(std::string text) {
    _expectedErrors.push_back(std::move(text));
}

int AppTest::CountLogged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(_lines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

void AppTest::OnLog(LogLevel level, std::string_view line) {
    _lines.emplace_back(line);
    if (level != LogLevel::Error) {
        return;
    }
    // One line uses up one expectation, the first in order that it contains: with "save" and "save
    // failed" expected, the line "save failed" removes "save".
    const auto expected =
        std::ranges::find_if(_expectedErrors, [&](const std::string& text) { return line.find(text) != line.npos; });
    if (expected == _expectedErrors.end()) {
        ADD_FAILURE() << "Unexpected error: " << line;
    } else {
        _expectedErrors.erase(expected);
    }
}
