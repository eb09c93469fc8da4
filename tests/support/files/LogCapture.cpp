/*
 * Installs a log sink that stores each line with its level, until the destructor installs an empty
 * one. The mutex lets lines arrive from other threads.
 */
#include "support/files/LogCapture.h"

LogCapture::LogCapture()
{
    ax::setLogSink([this](ax::LogLevel level, std::string_view line) {
        const std::scoped_lock lock(mutex_);
        lines_.emplace_back(level, line);
    });
}

LogCapture::~LogCapture()
{
    ax::setLogSink({});
}

std::vector<std::string> LogCapture::take(ax::LogLevel level)
{
    const std::scoped_lock lock(mutex_);
    std::vector<std::string> taken;
    for (const auto& [lineLevel, line] : lines_) {
        if (lineLevel == level)
            taken.push_back(line);
    }
    // Under the same lock as the copying, so no line that arrives in between is forgotten unread.
    std::erase_if(lines_, [level](const auto& line) { return line.first == level; });
    return taken;
}
