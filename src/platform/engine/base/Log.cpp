#include "platform/engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace ax {

namespace {

struct LogState
{
    std::mutex mutex;
    LogSink sink;
};

LogState& state()
{
    // Never destroyed: destructors of globals and detached threads may log while the program ends.
    static auto& instance = *new LogState;
    return instance;
}

std::string_view prefix(LogLevel level)
{
    switch (level) {
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Missing:
        return "missing ";
    default:
        return "";
    }
}

} // namespace

void setLogSink(LogSink sink)
{
    const std::scoped_lock lock(state().mutex);
    state().sink = std::move(sink);
}

void writeLog(LogLevel level, std::string_view line)
{
    const std::scoped_lock lock(state().mutex);
    if (state().sink) {
        state().sink(level, line);
        return;
    }
    // Not fmt::print, which throws when standard error is closed.
    const std::string text = fmt::format("{}{}\n", prefix(level), line);
    std::fwrite(text.data(), 1, text.size(), stderr);
}

void logMissing(std::string_view kind, std::string_view name)
{
    writeLog(LogLevel::Missing, fmt::format("{}: {}", kind, name));
}

} // namespace ax
