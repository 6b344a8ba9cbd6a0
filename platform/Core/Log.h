#pragma once

#include <fmt/format.h>

#include <exception>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

/// The game's log. Lines go to the running app's `onLog`, and may carry rich-text tags.
///
///     Log::Info("[Level] Starting level: <b>{0}</b>", number);
///     Log::Error("Already in pool!");
///     Log::Guard([&] { callback(); });
namespace Log {

void Write(LogLevel level, std::string_view line);

inline void Info(std::string_view line) {
    Write(LogLevel::Info, line);
}
inline void Warning(std::string_view line) {
    Write(LogLevel::Warning, line);
}
inline void Error(std::string_view line) {
    Write(LogLevel::Error, line);
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Info(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Warning(fmt::format(format, first, rest...));
}

template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Error(fmt::format(format, first, rest...));
}

/// Runs a function; if it throws, logs the exception as an error and carries on.
template <class Function>
void Guard(Function&& function) {
    try {
        function();
    } catch (const std::exception& exception) {
        Error(exception.what());
    }
}

}
