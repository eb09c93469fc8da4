/*
 * Reads packs back through FilePack, some written by the Python tool and some put together by hand
 * with faults in them. The fixture's open stores the bytes as a file and opens it in the one pack
 * object, so a test that opens several times also checks that nothing stays from the pack before.
 * entry gives empty text for missing and for unreadable entries alike.
 */
#include "foundation/FilePack.h"

#include "foundation/HandMadePack.h"
#include "platform/desktop/Process.h"
#include "platform/engine/base/FileUtils.h"
#include "support/foundation/FreshInstall.h"

#include <gtest/gtest.h>

namespace {

// Ten bytes that follow an entry's content. The tail count is stored before the head count, the
// reverse of the parameters.
std::string trailer(char head, char tail)
{
    return {'M', 'W', 0, 0, 0, 0, tail, head, 'M', 'J'};
}

class FilePackTest : public testing::Test
{
protected:
    bool open(std::string_view bytes) { return pack.open(install.resources.write("pack", bytes)); }
    std::string entry(std::string_view name) const { return std::string(pack.getFileData(name).text()); }

    FreshInstall install;
    FilePack pack;
};

} // namespace

TEST_F(FilePackTest, ReadsWhatTheToolWroteInAnyLetterCase)
{
    std::string large;
    // Multiplying by the odd number 7 takes the bytes through all 256 values, and 70000 bytes are
    // more than 16 bits can count.
    for (int i = 0; i < 70000; ++i)
        large += static_cast<char>(i * 7);
    const std::string path = install.resources.path("made");
    const std::string tool = TOOLS_DIR "/filepack.py";
    // A bare path is stored under its file name, while "small=" gives the entry a name of its own;
    // "text" is therefore unknown to the pack.
    ASSERT_TRUE(runProgram({"/usr/bin/python3", "-B", tool, path, install.resources.write("Large.BIN", large),
                            "small=" + install.resources.write("text", "a secret")}));

    EXPECT_EQ(FilePack::readFile(path, "lARGE.bin").text(), large);
    EXPECT_EQ(FilePack::readFile(path, "SMALL").text(), "a secret");
    EXPECT_TRUE(FilePack::readFile(path, "text").empty());
}

TEST_F(FilePackTest, TheFirstOfTwoNamesWinsAndMalformedEntriesTakeNoRoom)
{
    // Sizes are hexadecimal. "A" takes "11", the hidden "a" still takes "222", the two malformed
    // entries take nothing, and "b" takes a = 10 bytes. That uses up the data, so "late" finds
    // none.
    ASSERT_TRUE(open(handMadePack("A,2|a,3|no comma|x,1,1|b,a|late,1|huge,7fffffffffff|back,-5", "112220123456789")));
    EXPECT_EQ(entry("a"), "11");
    EXPECT_EQ(entry("b"), "0123456789");
    for (const char* name : {"x", "late", "huge", "back"})
        EXPECT_EQ(entry(name), "") << name;

    // Read together with the spare "9", the size would be 0x19 = 25, and there are enough bytes
    // here for that mistake to show.
    ASSERT_TRUE(open(handMadePack("last,1", "z0123456789012345678901234")));
    EXPECT_EQ(entry("last"), "z") << "the spare byte is no digit of the size";
}

TEST_F(FilePackTest, UnscramblesMarkedEntries)
{
    // The counts say how many bytes at either end are scrambled, each end as its own stream. A
    // head count beyond the content covers all of it, 15 for 10 bytes, but a tail of 14 for 13
    // bytes is refused. The last case lacks the closing "MJ" and is returned as stored.
    const std::pair<std::string, std::string> cases[] = {
        {scrambled("head") + "-" + scrambled("tl") + trailer(4, 2), "head-tl"},
        {"plain" + trailer(0, 0), "plain"},
        {scrambled("one stream") + trailer(15, 5), "one stream"},
        {scrambled("head") + trailer(9, 0), "head"},
        {"tail too long" + trailer(0, 14), ""},
        {"MW456789xx", "MW456789xx"},
    };
    for (const auto& [stored, content] : cases) {
        ASSERT_TRUE(open(packOfOne("e", stored)));
        EXPECT_EQ(entry("e"), content);
    }
}

TEST_F(FilePackTest, DamagedPacksFailCleanly)
{
    const std::string whole = packOfOne("e", scrambled("content") + trailer(7, 0));
    for (size_t size = 0; size < whole.size(); ++size) {
        // The entry takes 7 + 10 = 17 bytes. A cut within them leaves the index whole, so the pack
        // opens but its entry is empty.
        EXPECT_EQ(open(whole.substr(0, size)), size >= whole.size() - 17) << size;
        EXPECT_EQ(entry("e"), "");
    }
    for (const std::string length : {"-1", "-7fffffff", "7fffffff", "ffffffffffffffffff"})
        EXPECT_FALSE(open("label\x01" + length + "\x01 and more")) << length;
    EXPECT_FALSE(open(std::string(100, 'x') + whole));

    ASSERT_TRUE(open(whole));
    // Failing on a folder must also drop the entries of the pack opened just before.
    EXPECT_FALSE(pack.open(install.resources.path()));
    EXPECT_EQ(entry("e"), "");
}

// The tables stay loaded for good, so this needs a process that has never seen them.
TEST(FilePackDeathTest, DoesNotOpenWithoutTheScramblersTables)
{
    // This style starts the test program anew for the child, where a plain fork would inherit
    // tables loaded by earlier tests.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto opens = [] {
        const TempFolder resources;
        ax::FileUtils::getInstance()->setDefaultResourceRootPath(resources.path());
        return FilePack().open(resources.write("pack", packOfOne("e", "content")));
    };
    // A refused open returns false and so exit code 0; the output must also name "a.game".
    EXPECT_EXIT(std::_Exit(opens()), testing::ExitedWithCode(0), "a.game");
}
