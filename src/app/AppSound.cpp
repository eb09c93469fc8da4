/*
 * Plays one piece of music at a time, and the interface sounds beside it. Starting music stops the
 * previous track, and the callback at a track's end calls the same play function again, so the
 * playlist moves on and the menu music repeats. Both kinds of music share the id and path of the
 * current track.
 */
#include "app/App.h"

#include "assets/Sound.h"
#include "foundation/ProfileSqlite.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scheduler.h"

using ax::AudioEngine;

namespace {

constexpr std::string_view kMenuMusic = "sound/select.mp3";

size_t nextTrack = 0;
int musicId = AudioEngine::INVALID_AUDIO_ID;
std::string musicPath;

void stopTrack()
{
    if (musicId == AudioEngine::INVALID_AUDIO_ID)
        return;
    // The id is cleared before `stop` runs, so an end-of-track call that is still waiting no
    // longer matches it.
    AudioEngine::stop(std::exchange(musicId, AudioEngine::INVALID_AUDIO_ID));
    AudioEngine::uncache(musicPath);
}

void playTrack(std::string_view path, void (*playNext)(bool))
{
    musicPath = path;
    musicId = AudioEngine::play2d(path);
    AudioEngine::setFinishCallback(musicId, [playNext](int finishedId, std::string_view) {
        ax::Director::getInstance()->getScheduler()->runOnAxmolThread([playNext, finishedId] {
            // Other music may have been started while this call waited for the main thread.
            if (finishedId == musicId)
                playNext(App::musicOn);
        });
    });
}

} // namespace

Sound& App::interfaceSound()
{
    static Sound sound;
    return sound;
}

void App::playMusic(bool play)
{
    if (playlist.empty())
        return;
    stopTrack();
    if (!play)
        return;
    // With three tracks the order is 0, 1, 2, 0. The test also covers a playlist that has become
    // shorter.
    if (nextTrack >= playlist.size())
        nextTrack = 0;
    playTrack(playlist[nextTrack++], playMusic);
}

void App::playSelect(bool play)
{
    stopTrack();
    if (play)
        playTrack(kMenuMusic, playSelect);
}

int App::playingMusic()
{
    return musicId;
}

void App::pauseMusic()
{
    AudioEngine::pauseAll();
}

void App::resumeMusic()
{
    AudioEngine::resumeAll();
}

void App::playSound(SOUNDID sound, bool loop)
{
    // Read only when a sound starts, so turning the switch off does not end one that is playing.
    if (soundOn)
        interfaceSound().play(sound, loop);
}

void App::toggleMusic()
{
    musicOn = !musicOn;
    ProfileSqlite::getInstance()->setBool("Music", musicOn);
}

void App::toggleSound()
{
    soundOn = !soundOn;
    ProfileSqlite::getInstance()->setBool("Sound", soundOn);
}
