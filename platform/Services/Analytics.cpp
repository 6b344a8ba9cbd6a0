/*
 * Appends analytics events as lines of JSON to a file, opening and closing it for each, and starts
 * the progression log's own session events. ProgressionAnalytics::Initialize looks for the main
 * component in the scenes; that one writes "initialized" and starts the special-events components
 * on its object, which then follow the app's pauses and its quitting.
 */
#include "Services/Analytics.h"

#include "Core/App.h"
#include "Core/Log.h"
#include "Core/Time.h"
#include "Scene/Scene.h"

#include <fmt/chrono.h>

#include <fstream>

AnalyticsLog::AnalyticsLog(const std::string& fileName, std::uintmax_t capBytes)
    : _path(App::Current().config().saveDir / fileName), _capBytes(capBytes) {}

void AnalyticsLog::Send(std::string_view event, const Data& fields) {
    Data line = Data::Map().Set("at", fmt::format("{:%FT%TZ}", Time::utcNow())).Set("event", event);
    if (fields.Is(Data::Kind::Map)) {
        for (const std::string& key : fields.keys()) {
            line.Set(key, *fields.Find(key));
        }
    }
    std::error_code error;
    // Checked before the write, so the last line can run past the cap: with a cap of 100, a file
    // of 99 bytes still takes a whole line and is renamed at the next call. A missing file sets
    // the error and skips this.
    if (const auto size = std::filesystem::file_size(_path, error); !error && size >= _capBytes) {
        std::filesystem::rename(_path, _path.string() + ".old", error);
    }
    // The error is not looked at, since a missing folder shows as a failed open below.
    std::filesystem::create_directories(_path.parent_path(), error);
    std::ofstream file(_path, std::ios::app);
    file << line.Dump() << '\n';
    file.close(); // a full disk tells only here
    if (!file && !std::exchange(_failing, true)) {
        Log::Warning("Cannot write {}. Its events are lost until it can be written again.", _path.string());
    } else if (file && std::exchange(_failing, false)) {
        Log::Info("{} can be written again.", _path.string());
    }
}

std::vector<Data> AnalyticsLog::ReadAll() const {
    std::vector<Data> lines;
    std::ifstream file(_path);
    // A missing file gives no lines and so an empty result.
    for (std::string line; std::getline(file, line);) {
        try {
            lines.push_back(Data::Parse(line));
        } catch (const DataError&) { // NOLINT(bugprone-empty-catch): a line cut short by a kill; the rest still count
        }
    }
    return lines;
}

void ProgressionAnalytics::Initialize() {
    if (_initialized) {
        return;
    }
    auto* main = Scenes::Get().FindComponent<ProgressionAnalyticsMain>(/*includeInactive*/ true);
    if (!main) {
        Log::Error("The progression analytics cannot initialise without their main component on an object.");
        return;
    }
    // Set after the main component is found, so that a call made too early can be repeated, and
    // before it starts, so that the special events subscribe once.
    _initialized = true;
    main->Initialize();
}

void ProgressionAnalyticsMain::Initialize() {
    App::Get<ProgressionAnalytics>().Send("initialized");
    for (ProgressionAnalyticsSpecialEvents* events : GetComponents<ProgressionAnalyticsSpecialEvents>()) {
        events->Begin();
    }
}

void ProgressionAnalyticsSpecialEvents::Begin() {
    App::Get<ProgressionAnalytics>().Send("session", Data::Map().Set("status", "start"));
    App::Current().onPause.Add(this, &ProgressionAnalyticsSpecialEvents::OnPause);
    App::Current().onQuit.Add(this, &ProgressionAnalyticsSpecialEvents::OnQuit);
}

void ProgressionAnalyticsSpecialEvents::OnPause(bool paused) {
    App::Get<ProgressionAnalytics>().Send("session", Data::Map().Set("status", paused ? "pause" : "resume"));
}

void ProgressionAnalyticsSpecialEvents::OnQuit() {
    App::Get<ProgressionAnalytics>().Send("session", Data::Map().Set("status", "end"));
}
