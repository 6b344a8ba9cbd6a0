/*
 * Sends a log line two ways: to stderr without its tags if its level is high enough, and to the
 * running app's `onLog` with the tags intact.
 */
#include "Core/Log.h"

#include "Core/App.h"

namespace {

std::string WithoutRichText(std::string_view line) {
    static constexpr std::string_view Tags[] = {"<b>", "</b>", "<color=", "</color>"};
    std::string plain;
    while (!line.empty()) {
        const bool atTag = std::ranges::any_of(Tags, [&](std::string_view tag) { return line.starts_with(tag); });
        // A tag with no closing '>' is kept as text, one character at a time, so each pass still
        // shortens the line.
        if (const auto end = atTag ? line.find('>') : line.npos; end != line.npos) {
            line.remove_prefix(end + 1);
        } else {
            plain += line.front();
            line.remove_prefix(1);
        }
    }
    return plain;
}

}

void Log::Write(LogLevel level, std::string_view line) {
    // With no app running there is no config to ask, so Info and above are printed.
    const auto printedLevel = App::IsRunning() ? App::Current().config().printedLogLevel : LogLevel::Info;
    if (printedLevel && level >= *printedLevel) {
        static constexpr std::string_view Prefixes[] = {"", "warning: ", "error: "};
        std::fputs(fmt::format("{}{}\n", Prefixes[static_cast<int>(level)], WithoutRichText(line)).c_str(), stderr);
    }
    if (App::IsRunning()) {
        App::Current().onLog.Invoke(level, line);
    }
}
