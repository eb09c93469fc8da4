#include "assets/SoundLoader.h"

#include "assets/SoundHandler.h"
#include "foundation/core/Scrambler.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/base/FileUtils.h"

#include <fmt/core.h>

#include <mutex>
#include <optional>
#include <utility>

namespace {

constexpr size_t kPackHeaderSize = 3;

/// Counts the loads that have preloaded each clip. A load of a set can be given up after a newer load of the same set
/// has preloaded the very same files, so a clip leaves the cache only with the last load that holds it.
class ClipHolders
{
public:
    static ClipHolders& instance()
    {
        // Never destroyed: the players that let go of their clips at the program's end may outlive any static.
        static auto* const holders = new ClipHolders;
        return *holders;
    }

    void hold(const std::string& path)
    {
        const std::scoped_lock lock(mutex_);
        ++counts_[path];
    }

    void letGo(const std::string& path)
    {
        // The lock stays held while the clip is uncached, so that a load cannot count on it meanwhile.
        const std::scoped_lock lock(mutex_);
        const auto found = counts_.find(path);
        if (found == counts_.end() || --found->second > 0)
            return;
        counts_.erase(found);
        ax::AudioEngine::uncache(path);
    }

private:
    std::mutex mutex_;
    std::map<std::string, int> counts_;
};

/// Unscrambles and parses the pack's index, and returns the audio data behind it.
std::optional<std::span<const uint8_t>> readIndex(std::span<uint8_t> pack, SoundHandler& index)
{
    if (pack.size() < kPackHeaderSize)
        return std::nullopt;
    // The bytes of the length run low, high, middle.
    const size_t length = pack[0] | pack[1] << 16 | pack[2] << 8;
    if (length > pack.size() - kPackHeaderSize)
        return std::nullopt;

    const std::span<uint8_t> text = pack.subspan(kPackHeaderSize, length);
    unscrambleBytes(text);
    if (!index.parse({reinterpret_cast<const char*>(text.data()), text.size()}))
        return std::nullopt;
    return pack.subspan(kPackHeaderSize + length);
}

bool liesWithin(const SoundTrack& track, std::span<const uint8_t> audio)
{
    return track.offset >= 0 && track.length >= 0 && int64_t{track.offset} + track.length <= std::ssize(audio);
}

/// Empty for a hidden file and for a folder.
std::string baseName(const std::string& path)
{
    const std::string fileName = path.substr(path.rfind('/') + 1);
    return fileName.substr(0, fileName.find('.'));
}

} // namespace

SoundLoader::SoundLoader(int set, std::set<std::string> names)
    : asset_(fmt::format("sound/r{}", set)), names_(std::move(names))
{
}

SoundLoader::~SoundLoader()
{
    unload();
}

void SoundLoader::run()
{
    if (cancelled_)
        return;
    const ax::FileUtils::Probing probing;
    const auto* files = ax::FileUtils::getInstance();
    if (files->isFileExist(files->getDefaultResourceRootPath() + asset_))
        loadPack();
    else
        loadFolder();
}

std::string SoundLoader::pathOf(const std::string& name) const
{
    const auto found = paths_.find(name);
    return found != paths_.end() ? found->second : std::string();
}

void SoundLoader::unload()
{
    for (const auto& [name, path] : std::exchange(paths_, {}))
        ClipHolders::instance().letGo(path);
}

void SoundLoader::loadFolder()
{
    for (const std::string& path : ax::FileUtils::getInstance()->listFiles(asset_)) {
        if (cancelled_)
            return;
        if (const std::string name = baseName(path); wants(name))
            add(name, path);
    }
}

void SoundLoader::loadPack()
{
    const auto* files = ax::FileUtils::getInstance();
    ax::Data pack = files->getDataFromFile(asset_);
    SoundHandler index;
    const auto audio = readIndex(pack.bytes(), index);
    if (!audio || cancelled_)
        return;

    const std::string folder = fmt::format("{}s{}/", files->getWritablePath(), index.id);
    files->removeDirectory(folder);
    files->createDirectory(folder);
    for (const auto& [name, track] : index.tracks) {
        if (cancelled_)
            return;
        const std::string path = folder + name + ".mp3";
        if (wants(name) && liesWithin(track, *audio) &&
            files->writeDataToFile(audio->subspan(track.offset, track.length), path))
            add(name, path);
    }
}

void SoundLoader::add(const std::string& name, const std::string& path)
{
    // Counted first, so that an older load that lets go of the clip meanwhile leaves it cached. Of two files of one
    // name, the later one is played.
    std::string& held = paths_[name];
    if (held != path) {
        ClipHolders::instance().hold(path);
        if (!held.empty())
            ClipHolders::instance().letGo(held);
        held = path;
    }
    ax::AudioEngine::preload(path);
}
