#pragma once

#include "assets/SoundId.h"
#include "assets/SoundTable.h"

#include <atomic>
#include <memory>

class SoundLoader;

/// Plays one sound set: a character's voice, the table effects or the interface sounds. The set's files are prepared
/// in the background, and it is silent until they are. All but the first `init` belongs to the main thread.
class Sound
{
public:
    static constexpr int kNoRole = -1;
    static constexpr int kEffectsRole = 0;
    static constexpr int kInterfaceRole = 100;

    Sound() = default;
    ~Sound() { release(); }
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    /// Starts to load the role's set in place of the present one. A role without a set leaves the player free.
    void init(int role);
    /// Stops and unloads the set, or gives up loading it.
    void release();
    /// Plays one of the sound's alternatives. `role` is the speaker, for some roles lack some lines of their set.
    void play(SOUNDID sound, bool loop = false, int role = kNoRole) const;

    /// The role that the set was loaded for; `kNoRole` while the player is free.
    int getRole() const { return role_; }
    bool isReady() const { return ready_; }
    bool isSameVoiceSet(int role) const;

private:
    SoundTable table_;
    std::shared_ptr<SoundLoader> loader_;
    std::atomic<int> role_ = kNoRole;
    std::atomic<bool> ready_ = false;
};
