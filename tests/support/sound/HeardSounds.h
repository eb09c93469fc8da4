#pragma once

#include <mutex>
#include <string>
#include <vector>

/// Notes every file that the game starts to play while it lives.
class HeardSounds
{
public:
    HeardSounds();
    ~HeardSounds();

    /// The base names so far ("click", "r1_1111", "select"), which are then forgotten.
    std::vector<std::string> take();

private:
    std::mutex mutex_;
    std::vector<std::string> names_;
};
