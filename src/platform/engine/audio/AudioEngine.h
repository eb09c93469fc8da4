#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ax {

/// Plays sound files, from any thread. Short files are decoded once and cached; long ones are streamed.
/// Without an audio device everything is silent: nothing starts, and so nothing finishes.
class AudioEngine
{
public:
    static constexpr int INVALID_AUDIO_ID = -1;

    using FinishCallback = std::function<void(int audioId, std::string_view path)>;
    using PlayListener = std::function<void(std::string_view path)>;

    /// Opens the audio device unless that has been tried; whether there is one. Playing and preloading do this too.
    static bool lazyInit();
    /// Stops everything, empties the cache and closes the device. Happens by itself when the program ends.
    static void end();

    /// Decodes a short file on the calling thread, so that playing it later costs nothing.
    static void preload(std::string_view path);
    /// Stops whatever plays the file and forgets its decoded samples.
    static void uncache(std::string_view path);

    /// The id of this playing, which is never given out again; `INVALID_AUDIO_ID` when the file cannot be played.
    static int play2d(std::string_view path, bool loop = false, float volume = 1.0f);
    /// The callback runs on the engine's own thread when the sound reaches its end, and not when it is stopped.
    static void setFinishCallback(int audioId, FinishCallback callback);
    /// Whether the sound has neither ended nor been stopped; it may be paused.
    static bool isActive(int audioId);

    static void stop(int audioId);
    static void pause(int audioId);
    static void resume(int audioId);
    static void pauseAll();
    static void resumeAll();

    /// Lets a test hear: the listener is told of every `play2d`, with or without a device. An empty one removes it.
    static void setPlayListener(PlayListener listener);
};

} // namespace ax
