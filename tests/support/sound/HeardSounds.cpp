/*
 * Collects the base name of each path that the audio engine reports, under a mutex shared with
 * take(); the destructor removes the listener because it captures this object.
 */
#include "support/sound/HeardSounds.h"

#include "platform/engine/audio/AudioEngine.h"

#include <filesystem>
#include <utility>

HeardSounds::HeardSounds()
{
    ax::AudioEngine::setPlayListener([this](std::string_view path) {
        const std::scoped_lock lock(mutex_);
        names_.push_back(std::filesystem::path(path).stem());
    });
}

HeardSounds::~HeardSounds()
{
    ax::AudioEngine::setPlayListener({});
}

std::vector<std::string> HeardSounds::take()
{
    const std::scoped_lock lock(mutex_);
    return std::exchange(names_, {});
}
