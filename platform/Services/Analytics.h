#pragma once

#include "Core/Data.h"
#include "Scene/Component.h"

#include <filesystem>

/// Events as JSON lines in a file beside the save, one object a line with the calendar time under "at". When the file
/// passes its cap it becomes "<name>.old", replacing the one before, and a new file begins; so the two together never
/// hold much more than twice the cap.
///
///     App::Get<Analytics>().Send("levelStarted", Data::Map().Set("level", "stage1"));
class AnalyticsLog {
public:
    static constexpr std::uintmax_t DefaultCapBytes = 256 * 1024;

    AnalyticsLog(const std::string& fileName, std::uintmax_t capBytes);
    virtual ~AnalyticsLog() = default;

    /// `fields` is a map, or null. A line that cannot be written is lost; the first of them is logged, and so is the
    /// first line written after them.
    void Send(std::string_view event, const Data& fields = {});

    const std::filesystem::path& path() const { return _path; }
    /// The lines of the current file, for whoever reads them back.
    std::vector<Data> ReadAll() const;

private:
    std::filesystem::path _path;
    std::uintmax_t _capBytes;
    bool _failing = false;
};

/// The publisher's analytics: levels, the tutorial and advertising. The app owns it.
class Analytics final : public AnalyticsLog {
public:
    Analytics() : AnalyticsLog("analytics.jsonl", DefaultCapBytes) {}
};

/// One record per level run: started, completed or failed. The app owns it. It runs on an object of its own, which
/// carries its main and its special-events components and survives scene loads, and it is initialised once it has
/// one: then it writes "initialized", and the special events begin.
///
///     SceneObject* sdk = SceneObject::Create(std::string(ProgressionAnalytics::ObjectName));
///     sdk->AddComponent<ProgressionAnalyticsSpecialEvents>();
///     sdk->AddComponent<ProgressionAnalyticsMain>();
///     Scenes::Get().persistent()->MoveToRoot(*sdk);
///     App::Get<ProgressionAnalytics>().Initialize();
class ProgressionAnalytics final : public AnalyticsLog {
public:
    static constexpr std::string_view ObjectName = "ProgressionAnalytics";

    ProgressionAnalytics() : AnalyticsLog("progression.jsonl", DefaultCapBytes) {}

    /// Only the first call that finds a main component counts; one made with none is an error.
    void Initialize();
    bool isInitialized() const { return _initialized; }

private:
    bool _initialized = false;
};

/// Where the progression analytics run. Initialising them initialises it.
class ProgressionAnalyticsMain final : public Component {
private:
    friend class ProgressionAnalytics;

    void Initialize();
};

/// The events that the progression analytics send by themselves, from their initialisation on: the session's start,
/// its pauses and resumptions as the app goes to the background and back, and its end.
class ProgressionAnalyticsSpecialEvents final : public Component {
private:
    friend class ProgressionAnalyticsMain;

    void Begin();
    void OnPause(bool paused);
    void OnQuit();
};
