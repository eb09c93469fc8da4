/*
 * Plays generated tones through the audio engine into a wave file and measures what was recorded.
 * A test writes MP3 files with tone(), plays them, waits with awaitEnd() and then calls heard(),
 * which shuts the engine down before it reads the samples. Engine and recording are shared by the
 * whole process, so the fixture ends the one and removes the other after each test. Low and high
 * tones keep two sounds apart within one recording.
 */
#include "platform/engine/audio/AudioEngine.h"

#include "platform/engine/base/FileUtils.h"
#include "support/files/LogCapture.h"
#include "support/files/TempFolder.h"
#include "support/sound/Mp3.h"

#include <gmock/gmock.h>

#include <atomic>
#include <cstdlib>
#include <thread>

using namespace std::chrono_literals;
using ax::AudioEngine;
using testing::SizeIs;

namespace {

constexpr float kLow = 500;
constexpr float kHigh = 1500;
constexpr float kStreamedSeconds = 10.5f;

/// OpenAL Soft reads its settings once in a process, so every test has it record into the same file.
std::string recordingPath()
{
    // The folder is static because the settings name a file in it for as long as the process runs.
    static const TempFolder folder;
    const std::string settings = "[general]\nchannels=mono\nsample-type=int16\n[wave]\nfile=" + folder.path("out.wav");
    setenv("ALSOFT_CONF", folder.write("alsoft.conf", settings + "\n").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    return folder.path("out.wav");
}

class AudioEngineTest : public testing::Test
{
protected:
    ~AudioEngineTest() override
    {
        // The engine has to let go of the recording before the file is removed, or the next test
        // could find remains of this one.
        AudioEngine::end();
        ax::FileUtils::getInstance()->removeFile(recording_);
    }

    std::string tone(float hertz, float seconds)
    {
        // The name comes from the pitch alone, so a second tone of the same pitch in a test
        // replaces the first file.
        return folder_.write(std::to_string(hertz) + ".mp3", mp3Tone(hertz, seconds));
    }

    static void awaitEnd(int id)
    {
        // Gives up after 12000 waits of 10 ms, two minutes, so that a sound that never ends fails
        // the test and does not hang it.
        for (int tries = 0; tries < 12000 && AudioEngine::isActive(id); ++tries)
            std::this_thread::sleep_for(10ms);
        EXPECT_FALSE(AudioEngine::isActive(id));
    }

    Samples heard() const
    {
        AudioEngine::end();
        return Samples::ofFile(recording_);
    }

    // Set up before the test body runs, so the environment variables are in place before the first
    // call to the engine.
    const std::string recording_ = recordingPath();
    TempFolder folder_;
    LogCapture log_;
};

TEST_F(AudioEngineTest, ASoundPreloadedByAWorkerIsHeardFromTheCache)
{
    const std::string path = tone(kLow, 0.4f);
    std::jthread([&] { AudioEngine::preload(path); }).join();
    // With the file gone, the two plays that follow can only be served from the cache, and the one
    // after uncache() has nothing left to load.
    ax::FileUtils::getInstance()->removeFile(path);

    awaitEnd(AudioEngine::play2d(path));
    awaitEnd(AudioEngine::play2d(path, false, 0.1f));
    AudioEngine::uncache(path);
    EXPECT_EQ(AudioEngine::play2d(path), AudioEngine::INVALID_AUDIO_ID);

    const Samples output = heard();
    // Two plays of 0.4 seconds count as 0.4 and not 0.8, because the second, at a tenth of the
    // volume, is too quiet to be counted as tone.
    EXPECT_NEAR(output.secondsOfTone(kLow), 0.4, 0.05);
    EXPECT_EQ(output.secondsOfTone(kHigh), 0);
}

TEST_F(AudioEngineTest, MusicIsStreamedWholeAcrossAPauseAndReportsItsEndOnce)
{
    const std::string music = tone(kLow, kStreamedSeconds);
    const std::string effect = tone(kHigh, 0.3f);
    std::atomic<int> ends = 0;
    const int id = AudioEngine::play2d(music);
    AudioEngine::setFinishCallback(id, [&](int endedId, std::string_view path) {
        EXPECT_EQ(path, music);
        // Stopping a sound from within its own finish callback must neither fail nor report the
        // end a second time.
        AudioEngine::stop(endedId);
        ++ends;
    });

    AudioEngine::pause(id);
    awaitEnd(AudioEngine::play2d(effect));
    AudioEngine::resume(id);
    awaitEnd(id);

    const Samples output = heard();
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(output.secondsOfTone(kLow), kStreamedSeconds, 0.15);
    // The effect sounded while the music was paused, so the recording lasts about 10.5 + 0.3
    // seconds. Had the pause not held, the two would overlap and it would be shorter.
    EXPECT_GT(output.seconds(), kStreamedSeconds + 0.25);
}

TEST_F(AudioEngineTest, PausedAndLoopingSoundsOutlastTheirLengthAndStoppedOnesDoNotReport)
{
    const std::string path = tone(kLow, 1);
    const int paused = AudioEngine::play2d(path);
    AudioEngine::pauseAll();
    // Started after pauseAll(), which holds only the sounds that existed then, so this one and the
    // later ones run.
    const int looping = AudioEngine::play2d(path, true);
    const int stopped = AudioEngine::play2d(path);
    AudioEngine::setFinishCallback(stopped, [](int, std::string_view) { ADD_FAILURE(); });
    AudioEngine::stop(stopped);

    // A full second passes here, the whole length of the paused sound, which must still be active
    // afterwards.
    awaitEnd(AudioEngine::play2d(path));
    EXPECT_TRUE(AudioEngine::isActive(paused));
    AudioEngine::resumeAll();
    awaitEnd(paused);

    EXPECT_TRUE(AudioEngine::isActive(looping));
    AudioEngine::uncache(path);
    EXPECT_FALSE(AudioEngine::isActive(looping));
}

TEST_F(AudioEngineTest, MissingAndDamagedFilesFailCleanly)
{
    EXPECT_EQ(AudioEngine::play2d("sound/none.mp3"), AudioEngine::INVALID_AUDIO_ID);
    EXPECT_THAT(log_.take(ax::LogLevel::Missing), SizeIs(1));

    const std::string music = mp3Tone(kLow, kStreamedSeconds);
    // Nothing at all, bytes without any sound, and a file that breaks off after 40 bytes. They
    // share one file name, and each has to give its own warning.
    for (const std::string& bytes : {std::string(), std::string(5000, '\xFF'), music.substr(0, 40)}) {
        EXPECT_EQ(AudioEngine::play2d(folder_.write("damaged.mp3", bytes)), AudioEngine::INVALID_AUDIO_ID);
        EXPECT_THAT(log_.take(ax::LogLevel::Warning), SizeIs(1));
    }
    awaitEnd(AudioEngine::play2d(folder_.write("cut.mp3", music.substr(0, music.size() / 20))));
}

TEST_F(AudioEngineTest, WithoutADeviceNothingPlays)
{
    // The recording device cannot be opened while a folder has the name of its file.
    ax::FileUtils::getInstance()->createDirectory(recording_);
    const std::string path = tone(kLow, 0.2f);

    EXPECT_FALSE(AudioEngine::lazyInit());
    AudioEngine::preload(path);
    EXPECT_EQ(AudioEngine::play2d(path), AudioEngine::INVALID_AUDIO_ID);
    AudioEngine::pauseAll();
    AudioEngine::uncache(path);
    // The recording's name is shared by all tests, so the folder has to make way before another
    // test can record.
    ax::FileUtils::getInstance()->removeDirectory(recording_);
}

} // namespace
