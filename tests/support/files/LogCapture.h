#pragma once

#include "platform/engine/base/Log.h"

#include <mutex>
#include <string>
#include <vector>

/// Collects the program's log while it lives.
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();

    /// The lines of that level so far, which are then forgotten.
    std::vector<std::string> take(ax::LogLevel level);

private:
    std::mutex mutex_;
    std::vector<std::pair<ax::LogLevel, std::string>> lines_;
};
