/*
 * Plays each sound as an entry of one shared mixer, which a background thread polls. `play2d`
 * opens the device if need be, lets `cacheOrOpen` provide a cached clip or a stream, and adds an
 * `AudioPlayer` under a new id. The thread sleeps while nothing plays; otherwise it updates the
 * players about every 20 ms, takes out those that have ended and then calls their callbacks.
 * Decoding, finish callbacks and the play listener run without the mixer's lock. `end` takes
 * everything down, after which the device can be opened again unless the program is exiting.
 */
#include "platform/engine/audio/AudioEngine.h"

#include "platform/engine/audio/AudioDecoder.h"
#include "platform/engine/audio/AudioPlayer.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"

#include <AL/alc.h>
#include <AL/alext.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace ax {

namespace {

constexpr int kLongestClipSeconds = 10;
constexpr size_t kMaxPlayings = 64;
constexpr auto kUpdateInterval = std::chrono::milliseconds(20);

// An entry that `takeFinished` has handed out no longer has a player, only its path and callback.
struct Playing
{
    std::string path;
    std::unique_ptr<AudioPlayer> player;
    AudioEngine::FinishCallback onFinish;
};

// The mutex guards all the other members. A null `context` with `triedDevice` set means that
// opening failed, which is not tried again until `end` clears the flag.
struct Mixer
{
    std::mutex mutex;
    bool triedDevice = false;
    bool programEnding = false;
    ALCcontext* context = nullptr;
    // The key is the path as the caller wrote it, not the resolved one, so two spellings of one
    // file make two clips.
    std::map<std::string, std::shared_ptr<const AudioBuffer>, std::less<>> clips;
    std::map<int, Playing> playings;
    int nextId = 0;
    AudioEngine::PlayListener playListener;
    std::condition_variable_any wake;
    std::jthread updater;
};

// Never destroyed: destructors of globals still stop their sounds.
Mixer& mixer()
{
    static auto* instance = new Mixer;
    return *instance;
}

// Must be called with the mutex held. Each ended entry moves to the result together with its id,
// so the callbacks can run later without the lock.
std::map<int, Playing> takeFinished()
{
    std::map<int, Playing> finished;
    for (auto next = mixer().playings.begin(); next != mixer().playings.end();) {
        // Steps on first, because `extract` invalidates the iterator to the entry that it takes
        // out.
        const auto playing = next++;
        if (!playing->second.player->update()) {
            // The source has to go while the lock still keeps `end` from closing the device; the
            // caller drops the returned map without the lock.
            playing->second.player.reset();
            finished.insert(mixer().playings.extract(playing));
        }
    }
    return finished;
}

std::map<int, Playing> awaitNextUpdate(const std::stop_token& stop)
{
    std::unique_lock lock(mixer().mutex);
    // An idle engine sleeps here until `play2d` notifies it or a stop is requested.
    mixer().wake.wait(lock, stop, [] { return !mixer().playings.empty(); });
    // The predicate is never true, so a new sound does not cut the interval short; only a stop
    // request does.
    mixer().wake.wait_for(lock, stop, kUpdateInterval, [] { return false; });
    return takeFinished();
}

// The lock is given up before the loop body runs, so a callback may itself start or stop sounds.
void runUpdates(const std::stop_token& stop)
{
    while (!stop.stop_requested()) {
        for (const auto& [id, playing] : awaitNextUpdate(stop)) {
            if (playing.onFinish)
                playing.onFinish(id, playing.path);
        }
    }
}

ALCcontext* openDevice()
{
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device)
        return nullptr;
    // Nothing is placed in space, so the headphone filter would only colour the sound.
    constexpr ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context)
        alcMakeContextCurrent(context);
    else
        alcCloseDevice(device);
    return context;
}

// The device must be read from the context before that is destroyed. A context may not be current
// when it is destroyed, and a device closes only once its contexts are gone.
void closeDevice(ALCcontext* context)
{
    ALCdevice* device = alcGetContextsDevice(context);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

// Sets the flag first, so that a sound played by a later exit handler or destructor cannot open
// the device again.
void endForGood()
{
    {
        const std::scoped_lock lock(mixer().mutex);
        mixer().programEnding = true;
    }
    AudioEngine::end();
}

bool isCached(std::string_view path)
{
    const std::scoped_lock lock(mixer().mutex);
    return mixer().clips.contains(path);
}

/// Puts a short file into the cache, and opens a long one for streaming.
std::unique_ptr<AudioDecoder> cacheOrOpen(std::string_view path)
{
    // Null does not tell success from failure: the clip may be cached already, cached just now or
    // unreadable. `play2d` finds out by looking into the cache.
    if (isCached(path))
        return nullptr;

    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    if (fullPath.empty()) {
        logMissing("sound", path);
        return nullptr;
    }
    std::unique_ptr<AudioDecoder> decoder = AudioDecoder::open(fullPath);
    // At 44100 Hz the limit is 441000 frames; a file of exactly ten seconds is still cached.
    if (decoder && decoder->frameCount() > decoder->sampleRate() * kLongestClipSeconds)
        return decoder;

    const std::vector<int16_t> samples = decoder ? decoder->read(decoder->frameCount()) : std::vector<int16_t>();
    if (samples.empty()) {
        logWarning("cannot decode the sound {}", path);
        return nullptr;
    }
    // Decoding ran without the lock, so `end` may have closed the device meanwhile, and buffers
    // need a context. If another thread cached the same path first, `emplace` keeps that clip.
    const std::scoped_lock lock(mixer().mutex);
    if (mixer().context) {
        const auto clip = std::make_shared<AudioBuffer>();
        clip->fill(samples, *decoder);
        mixer().clips.emplace(path, clip);
    }
    return nullptr;
}

void tellPlayListener(std::string_view path)
{
    std::unique_lock lock(mixer().mutex);
    // A copy is called after unlocking, so the listener may use the engine or replace itself.
    const AudioEngine::PlayListener listener = mixer().playListener;
    lock.unlock();
    if (listener)
        listener(path);
}

// An unknown or ended id is passed over. `change` runs under the lock, which is not recursive, so
// it must not call back into `AudioEngine`.
void withPlaying(int audioId, const std::function<void(Playing&)>& change)
{
    const std::scoped_lock lock(mixer().mutex);
    if (const auto found = mixer().playings.find(audioId); found != mixer().playings.end())
        change(found->second);
}

// Touches only what is playing now: a sound started later is not paused, and resuming also wakes
// sounds that were paused one by one.
void setAllPaused(bool paused)
{
    const std::scoped_lock lock(mixer().mutex);
    for (const auto& [id, playing] : mixer().playings)
        playing.player->setPaused(paused);
}

} // namespace

bool AudioEngine::lazyInit()
{
    const std::scoped_lock lock(mixer().mutex);
    // `exchange` marks the attempt before it is made, so a machine without sound does not search
    // for a device at every `play2d`.
    if (!mixer().programEnding && !std::exchange(mixer().triedDevice, true)) {
        mixer().context = openDevice();
        if (mixer().context)
            mixer().updater = std::jthread(runUpdates);
        else
            logInfo("no audio device: the game runs without sound");
        // The static makes this register once, however often the device is closed and opened
        // again.
        [[maybe_unused]] static const int registered = std::atexit(endForGood);
    }
    return mixer().context != nullptr;
}

void AudioEngine::end()
{
    // Declared before the lock, so that the thread is joined after the lock is given up.
    std::jthread updater;
    const std::scoped_lock lock(mixer().mutex);
    updater = std::move(mixer().updater);
    // Players go before clips, and both before the context, since deleting sources and buffers
    // needs it.
    mixer().playings.clear();
    mixer().clips.clear();
    if (mixer().context)
        closeDevice(std::exchange(mixer().context, nullptr));
    mixer().triedDevice = false;
}

void AudioEngine::preload(std::string_view path)
{
    if (lazyInit())
        cacheOrOpen(path);
}

void AudioEngine::uncache(std::string_view path)
{
    const std::scoped_lock lock(mixer().mutex);
    // Players share ownership of their clip, so erasing the cache entry alone would let them play
    // on.
    std::erase_if(mixer().playings, [path](const auto& entry) { return entry.second.path == path; });
    mixer().clips.erase(std::string(path));
}

int AudioEngine::play2d(std::string_view path, bool loop, float volume)
{
    tellPlayListener(path);
    if (!lazyInit())
        return INVALID_AUDIO_ID;
    std::unique_ptr<AudioDecoder> stream = cacheOrOpen(path);

    const std::scoped_lock lock(mixer().mutex);
    const auto clip = mixer().clips.find(path);
    // All is checked again under this lock, as another thread may have called `end` or `uncache`
    // since the file was loaded.
    if (!mixer().context || mixer().playings.size() >= kMaxPlayings || (!stream && clip == mixer().clips.end()))
        return INVALID_AUDIO_ID;

    const int id = mixer().nextId++;
    mixer().playings[id] = {.path = std::string(path),
                            .player = stream ? std::make_unique<AudioPlayer>(std::move(stream), loop, volume)
                                             : std::make_unique<AudioPlayer>(clip->second, loop, volume)};
    mixer().wake.notify_all();
    return id;
}

void AudioEngine::setFinishCallback(int audioId, FinishCallback callback)
{
    // Swapping leaves the old callback in the parameter, so it is destroyed after the lock is
    // released.
    withPlaying(audioId, [&](Playing& playing) { playing.onFinish.swap(callback); });
}

bool AudioEngine::isActive(int audioId)
{
    const std::scoped_lock lock(mixer().mutex);
    return mixer().playings.contains(audioId);
}

void AudioEngine::stop(int audioId)
{
    const std::scoped_lock lock(mixer().mutex);
    mixer().playings.erase(audioId);
}

void AudioEngine::pause(int audioId)
{
    withPlaying(audioId, [](Playing& playing) { playing.player->setPaused(true); });
}

void AudioEngine::resume(int audioId)
{
    withPlaying(audioId, [](Playing& playing) { playing.player->setPaused(false); });
}

void AudioEngine::pauseAll()
{
    setAllPaused(true);
}

void AudioEngine::resumeAll()
{
    setAllPaused(false);
}

void AudioEngine::setPlayListener(PlayListener listener)
{
    const std::scoped_lock lock(mixer().mutex);
    mixer().playListener = std::move(listener);
}

} // namespace ax
