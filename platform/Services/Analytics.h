#pragma once

#include "Core/Data.h"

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

/// One record per level run: started, completed or failed. The app owns it.
class ProgressionAnalytics final : public AnalyticsLog {
public:
    ProgressionAnalytics() : AnalyticsLog("progression.jsonl", DefaultCapBytes) {}
};
