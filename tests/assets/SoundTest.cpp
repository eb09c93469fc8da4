/*
 * Tests how Sound loads a voice set, plays from it and gives it up. A load has two halves: the
 * worker of the task pool unpacks and preloads the files, then a completion run by the scheduler
 * on the test's thread makes the set ready. The fixture can run the halves separately, with
 * awaitWorker and runCompletions, so a test can step in between and release, replace or destroy
 * the player. Files are unpacked into a temporary folder, and the last two tests measure the
 * shipped audio itself.
 */
#include "assets/Sound.h"

#include "app/App.h"
#include "foundation/core/Scrambler.h"
#include "platform/engine/audio/AudioEngine.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/scene/AsyncTaskPool.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scheduler.h"
#include "support/files/LogCapture.h"
#include "support/files/TempFolder.h"
#include "support/sound/HeardSounds.h"
#include "support/sound/Mp3.h"

#include <gmock/gmock.h>

#include <future>
#include <set>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class SoundTest : public testing::Test
{
protected:
    SoundTest() { files_.setWritablePath(folder_.path("user")); }
    ~SoundTest() override
    {
        // The worker must be idle before the temporary folder and the player go away, and the root
        // is restored for tests that follow in the same process.
        sound_.release();
        finishLoading();
        ax::AudioEngine::end();
        files_.setDefaultResourceRootPath(shipped_);
    }

    static void runCompletions() { ax::Director::getInstance()->getScheduler()->update(0); }
    static void awaitWorker()
    {
        // The marker task runs after all that was queued before it, which holds because the pool
        // works through its tasks in order. The shared pointer keeps the promise alive until
        // set_value has returned, even if the waiting side is already gone.
        const auto idle = std::make_shared<std::promise<void>>();
        ax::AsyncTaskPool::getInstance()->enqueue([idle] { idle->set_value(); });
        idle->get_future().wait();
    }
    static void finishLoading()
    {
        awaitWorker();
        runCompletions();
    }
    void load(int role)
    {
        // Releasing first forces a fresh load even when the role shares the set already loaded.
        sound_.release();
        sound_.init(role);
        finishLoading();
        EXPECT_TRUE(sound_.isReady());
    }

    /// Puts a file among resources of the test's own, which lie below a hidden folder.
    void provide(const std::string& name, std::string_view bytes)
    {
        folder_.write(".hidden/sound/" + name, bytes);
        files_.setDefaultResourceRootPath(folder_.path(".hidden"));
    }
    static std::string pack(std::string_view index, const std::string& audio)
    {
        ax::Data scrambled(index);
        EXPECT_EQ(scrambleBytes(scrambled.bytes()), index.size());
        const size_t size = index.size();
        // The header gives the index length in three bytes, ordered low, high, middle: 70000 is
        // 0x011170 and becomes 70 01 11. Only the index is scrambled; the audio follows as it is,
        // and track offsets count from its start.
        return std::string{char(size), char(size >> 16), char(size >> 8)}.append(scrambled.text()) + audio;
    }

    std::set<std::string> alternativesHeard(SOUNDID sound, int role = Sound::kNoRole)
    {
        // One play gives one of a sound's alternatives, so many plays are needed to hear them all.
        // The set drops repeats and sorts the names, which is why the tests can list them in
        // order.
        for (int time = 0; time < 60; ++time)
            sound_.play(sound, false, role);
        const std::vector<std::string> names = heard_.take();
        return {names.begin(), names.end()};
    }
    std::string unpacked(const std::string& name) const { return folder_.path("user/" + name); }

    ax::FileUtils& files_ = *ax::FileUtils::getInstance();
    // Read before a test can move the root; files_ has to be declared above it.
    const std::string shipped_ = files_.getDefaultResourceRootPath();
    // Kept for the effect of its initialiser: the scramble tables must be loaded before a pack is
    // written or read.
    const bool hasTables_ = loadScrambleTables();
    TempFolder folder_;
    LogCapture log_;
    HeardSounds heard_;
    Sound sound_;
};

TEST_F(SoundTest, AVoiceSpeaksOnceItsCompletionHasRun)
{
    sound_.init(1);
    awaitWorker();
    // The files are ready by now, but the set stays silent until the completion has run.
    EXPECT_THAT(alternativesHeard(SOUNDID::FirstTile), IsEmpty());
    runCompletions();

    EXPECT_THAT(alternativesHeard(SOUNDID{25}), ElementsAre("r1_1111"));
    EXPECT_THAT(alternativesHeard(SOUNDID{5}, 12), ElementsAre("r1_4_1", "r1_4_2"));
    EXPECT_THAT(alternativesHeard(SOUNDID{5}, 10), IsEmpty());
    // The click belongs to the interface's set 100, not to a voice set.
    EXPECT_THAT(alternativesHeard(SOUNDID::Click), IsEmpty());
}

TEST_F(SoundTest, RolesShareSetsAndSomeHaveNone)
{
    load(70000);
    EXPECT_EQ(sound_.getRole(), App::kUploadedRoleId);
    EXPECT_TRUE(sound_.isSameVoiceSet(12));
    EXPECT_FALSE(sound_.isSameVoiceSet(11));

    sound_.init(App::kUploadedRoleId);
    // The uploaded role is loaded already, so it is ready at once, with no wait for the worker.
    EXPECT_TRUE(sound_.isReady());

    sound_.init(18);
    finishLoading();
    // Role 18 has no voice, so the player ends up with no role and does not even match 18 itself.
    EXPECT_EQ(sound_.getRole(), Sound::kNoRole);
    EXPECT_FALSE(sound_.isSameVoiceSet(18));
    EXPECT_THAT(alternativesHeard(SOUNDID::Pong), IsEmpty());
}

TEST_F(SoundTest, ReleaseStopsWhatPlays)
{
    load(Sound::kInterfaceRole);
    // Looped, so the clip cannot end by itself and only the release can stop it.
    const int id = ax::AudioEngine::play2d(unpacked("s100/click.mp3"), true);
    ASSERT_TRUE(ax::AudioEngine::isActive(id));
    heard_.take();

    sound_.release();
    EXPECT_FALSE(ax::AudioEngine::isActive(id));
    EXPECT_THAT(alternativesHeard(SOUNDID::Click), IsEmpty());
}

TEST_F(SoundTest, ALoadGivenUpBetweenItsWorkAndItsCompletionUncachesItsClips)
{
    for (const bool reinit : {false, true}) {
        sound_.init(Sound::kInterfaceRole);
        awaitWorker();
        // Uncaching a clip stops whatever plays it, which is how the cache shows from outside.
        const int id = ax::AudioEngine::play2d(unpacked("s100/click.mp3"), true);
        ASSERT_TRUE(ax::AudioEngine::isActive(id));

        if (reinit)
            sound_.init(2);
        else
            sound_.release();
        // Runs the completion of the load that was given up. It has to uncache the clips its
        // worker half preloaded, as nobody else will.
        runCompletions();
        EXPECT_FALSE(ax::AudioEngine::isActive(id)) << (reinit ? "re-init" : "release");
        // After a re-init the load of set 2 may still be under way; it is finished and released so
        // the next pass starts clean.
        finishLoading();
        sound_.release();
    }
}

TEST_F(SoundTest, ALoadThatIsGivenUpChangesNothingLater)
{
    sound_.init(1);
    sound_.release();
    EXPECT_EQ(sound_.getRole(), Sound::kNoRole);
    finishLoading();
    EXPECT_FALSE(sound_.isReady());

    // The completions of a dead player and of a replaced load run while the new load has not even begun.
    auto doomed = std::make_unique<Sound>();
    doomed->init(4);
    sound_.init(2);
    awaitWorker();
    std::promise<void> gate;
    // Blocks the worker, so the load of role 3 waits behind this task. The future is shared
    // because a lambda holding a plain one could not be copied.
    ax::AsyncTaskPool::getInstance()->enqueue([open = gate.get_future().share()] { open.wait(); });
    doomed.reset();
    sound_.init(3);
    // The completions for roles 4 and 2 run here; the first must not touch its destroyed player,
    // the second must not make the player ready with the wrong set.
    runCompletions();
    EXPECT_FALSE(sound_.isReady());

    gate.set_value();
    finishLoading();
    EXPECT_THAT(alternativesHeard(SOUNDID::Kong), ElementsAre("r3_1003"));
}

TEST_F(SoundTest, ALoadGivenUpLeavesTheClipsOfANewerLoadOfItsSetAlone)
{
    // Roles 10 and 12 share set 1, so the second load unpacks and preloads the very files of the first.
    sound_.init(10);
    awaitWorker();
    sound_.init(12);
    awaitWorker();
    const int id = ax::AudioEngine::play2d(unpacked("s1/r1_1001.mp3"), true);
    ASSERT_TRUE(ax::AudioEngine::isActive(id));

    // Runs both completions. The older one must not uncache the files, since the newer load now
    // relies on them.
    runCompletions();
    EXPECT_TRUE(sound_.isReady());
    EXPECT_TRUE(ax::AudioEngine::isActive(id));
    sound_.release();
    EXPECT_FALSE(ax::AudioEngine::isActive(id));
}

TEST_F(SoundTest, ALoadReleasedInTheMiddleTouchesNoFurtherFile)
{
    // The worker logs each file that it cannot decode, and is held there until the player has been released.
    ASSERT_TRUE(ax::AudioEngine::lazyInit());
    for (const char* name : {"r1/r1_1001.mp3", "r1/r1_1002.mp3", "r1/r1_1003.mp3"})
        provide(name, "no sound");
    std::promise<void> reached;
    std::promise<void> released;
    std::vector<std::string> lines;
    ax::setLogSink([&, waiting = true](ax::LogLevel, std::string_view line) mutable {
        lines.emplace_back(line);
        // Only the first line holds the worker; later ones pass, so a load that wrongly went on
        // would show up as extra lines.
        if (std::exchange(waiting, false)) {
            reached.set_value();
            released.get_future().wait();
        }
    });

    sound_.init(1);
    reached.get_future().wait();
    sound_.release();
    released.set_value();
    finishLoading();
    // The sink refers to local variables, so it is removed before they go out of scope.
    ax::setLogSink({});
    EXPECT_THAT(lines, ElementsAre(testing::EndsWith("r1_1001.mp3")));
    EXPECT_FALSE(sound_.isReady());
}

TEST_F(SoundTest, OnlyTheNamedAndWholeTracksOfAPackAreUnpacked)
{
    folder_.write("user/s7/stale.mp3", "old");
    // Only the first entry is usable: offset 2 and length 3 of "abcdef" give "cde". The others
    // repeat a name, use an unknown one, start below zero, end at 7 of 6 bytes, overflow when
    // offset and length are added, or are no track. Upper and lower case both pass, and the id
    // names the folder s7 although role 1 is loaded.
    const std::string index = R"(<SOUND id="7"><Track name="r1_1001" offset="2" length="3"/>
        <track name="r1_1001" offset="0" length="1"/> <track name="../unused" offset="0" length="1"/>
        <track name="r1_1002" offset="-1" length="2"/> <track name="r1_1003" offset="4" length="3"/>
        <track name="r1_1004" offset="2147483647" length="2147483647"/> <other name="r1_1005" length="1"/>)";
    // The padding pushes the index past 65535 bytes, so all three length bytes matter.
    provide("r1", pack(index + std::string(70000, ' ') + "</SOUND>", "abcdef"));
    load(1);

    EXPECT_THAT(files_.listFiles(unpacked("")), ElementsAre(unpacked("s7/")));
    EXPECT_THAT(files_.listFiles(unpacked("s7")), ElementsAre(unpacked("s7/r1_1001.mp3")));
    EXPECT_EQ(files_.getStringFromFile(unpacked("s7/r1_1001.mp3")), "cde");
    EXPECT_THAT(alternativesHeard(SOUNDID::Pong), IsEmpty());
}

TEST_F(SoundTest, AMissingOrDamagedPackLeavesASilentSet)
{
    const std::string good = pack(R"(<sound id="1"><track name="r1_1001" length="1"/></sound>)", "a");
    // In turn: an empty file, a header cut after two of its three bytes, an index shorter than
    // announced, and a complete index that is not valid XML. The load still counts as ready each
    // time.
    for (const std::string& bytes : {std::string(), good.substr(0, 2), good.substr(0, 20), pack("<sound", "a")}) {
        provide("r1", bytes);
        load(1);
        EXPECT_THAT(alternativesHeard(SOUNDID::Chow), IsEmpty());
    }
    // No pack for role 2 exists under the test's root. That is an accepted state and must not be
    // logged as missing.
    load(2);
    EXPECT_THAT(alternativesHeard(SOUNDID::Chow), IsEmpty());
    EXPECT_THAT(log_.take(ax::LogLevel::Missing), IsEmpty());
}

TEST_F(SoundTest, LooseFilesServeInPlaceOfAPack)
{
    const std::string tone = mp3Tone(500, 0.1f);
    for (const char* name : {"r1/r1_1001.backup.mp3", "r1/.r1_1002.mp3", "r1/r1_1003/r1_1003.mp3"})
        provide(name, tone);
    load(1);

    // Words after the first dot do not stop a file from serving r1_1001, while hidden files and
    // files in deeper folders are passed over.
    EXPECT_THAT(alternativesHeard(SOUNDID::Chow), ElementsAre("r1_1001.backup"));
    EXPECT_THAT(alternativesHeard(SOUNDID::Pong), IsEmpty());
    EXPECT_THAT(alternativesHeard(SOUNDID::Kong), IsEmpty());
}

TEST_F(SoundTest, EverySoundOfEverySetIsShortAudibleAndUnclipped)
{
    for (const int set : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 100}) {
        load(set);
        // For these sets the role number and the set number are the same, so load(set) fills the
        // folder read here.
        for (const std::string& name : SoundTable::ofSet(set).allNames()) {
            const Samples samples = Samples::ofFile(unpacked(fmt::format("s{}/{}.mp3", set, name)));
            EXPECT_THAT(samples.peak(), testing::AllOf(testing::Gt(0.05), testing::Lt(0.95))) << name;
            EXPECT_THAT(samples.seconds(), testing::AllOf(testing::Gt(0.1), testing::Lt(4))) << name;
        }
    }
}

TEST_F(SoundTest, EveryPieceOfMusicLastsAMinuteAndRepeatsWithoutAClick)
{
    std::vector<std::string> pieces = files_.listFiles("sound");
    std::erase_if(pieces, [](const std::string& path) { return !path.ends_with(".mp3"); });
    EXPECT_THAT(pieces, testing::Contains(shipped_ + "sound/select.mp3"));
    // Without this, an empty list would let the loop below pass unseen.
    EXPECT_GE(pieces.size(), 3);

    for (const std::string& path : pieces) {
        const Samples samples = Samples::ofFile(path);
        // Stops the test on a file that is too short or unreadable, so front and back below always
        // have samples.
        ASSERT_GE(samples.seconds(), 60) << path;
        EXPECT_THAT(samples.peak(), testing::AllOf(testing::Gt(0.1), testing::Lt(0.95))) << path;
        // With both ends within 0.005 of silence, the step from the last sample back to the first
        // is at most 0.01, too small to click.
        EXPECT_NEAR(samples.values.front(), 0, 0.005) << path;
        EXPECT_NEAR(samples.values.back(), 0, 0.005) << path;
    }
}

} // namespace
