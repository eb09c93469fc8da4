#pragma once

// The program's log, written to standard error from any thread.

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace ax {

enum class LogLevel {
    Info,
    Warning,
    /// A frame, sound, file or language key that was asked for and is not there.
    Missing,
};

using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends the lines to the sink in place of standard error; an empty sink undoes that. Calls never overlap.
void setLogSink(LogSink sink);

void writeLog(LogLevel level, std::string_view line);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// Notes a miss such as ("frame", "btnoka"). The game goes on without the thing; tests fail on it.
void logMissing(std::string_view kind, std::string_view name);

} // namespace ax
