#include "assets/SoundLoader.h"

#include "assets/SoundHandler.h"
#include "foundation/core/Scrambler.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/base/FileUtils.h"

#include <fmt/core.h>

#include <optional>

namespace {

constexpr size_t kPackHeaderSize = 3;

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

void SoundLoader::unload() const
{
    for (const auto& [name, path] : paths_)
        ax::AudioEngine::uncache(path);
}

void SoundLoader::loadFolder()
{
    for (const std::string& path : ax::FileUtils::getInstance()->listFiles(asset_)) {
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
    if (!audio)
        return;

    const std::string folder = fmt::format("{}s{}/", files->getWritablePath(), index.id);
    files->removeDirectory(folder);
    files->createDirectory(folder);
    for (const auto& [name, track] : index.tracks) {
        const std::string path = folder + name + ".mp3";
        if (wants(name) && liesWithin(track, *audio) &&
            files->writeDataToFile(audio->subspan(track.offset, track.length), path))
            add(name, path);
    }
}

void SoundLoader::add(const std::string& name, const std::string& path)
{
    paths_[name] = path;
    ax::AudioEngine::preload(path);
}
