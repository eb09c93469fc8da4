#pragma once

#include <atomic>
#include <map>
#include <set>
#include <string>

/// Makes the files of a sound set playable: finds them in the folder "sound/r<set>", or unpacks them from the pack of
/// that name, and preloads them. It holds all that it needs, so it may outlive the `Sound` that started it.
class SoundLoader
{
public:
    SoundLoader(int set, std::set<std::string> names);
    /// Unloads what is still loaded.
    ~SoundLoader();
    SoundLoader(const SoundLoader&) = delete;
    SoundLoader& operator=(const SoundLoader&) = delete;

    /// The work, for a worker thread. What is missing or damaged is passed over in silence.
    void run();
    /// Safe from any thread; `run` then ends before its next file, and leaves what it preloaded to `unload`.
    void cancel() { cancelled_ = true; }
    bool isCancelled() const { return cancelled_; }

    // These are for the time after `run`.

    /// The full path of the file of that base name; empty when there is none.
    std::string pathOf(const std::string& name) const;
    /// Stops the files and takes them out of the audio engine's cache, unless another load of the set still holds
    /// them there. Once is enough: nothing is loaded afterwards.
    void unload();

private:
    void loadFolder();
    void loadPack();
    bool wants(const std::string& name) const { return names_.contains(name); }
    void add(const std::string& name, const std::string& path);

    const std::string asset_;
    const std::set<std::string> names_;
    std::map<std::string, std::string> paths_;
    std::atomic<bool> cancelled_ = false;
};
