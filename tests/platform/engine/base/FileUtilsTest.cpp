/*
 * Reads, writes, lists and removes files below a temporary folder through the shared FileUtils
 * instance. The fixture points the resource root at that folder, and its destructor clears the
 * search paths because the instance outlives each test. Missing files are checked through the
 * captured log, writes through the listing they leave.
 */
#include "platform/engine/base/FileUtils.h"

#include "support/files/LogCapture.h"
#include "support/files/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

using testing::ElementsAre;

namespace {

class FileUtilsTest : public testing::Test
{
protected:
    FileUtilsTest() { files.setDefaultResourceRootPath(folder.path("root")); }
    ~FileUtilsTest() override { files.setSearchPaths({}); }

    TempFolder folder;
    ax::FileUtils& files = *ax::FileUtils::getInstance();
};

TEST_F(FileUtilsTest, SearchPathsComeBeforeTheResourceRoot)
{
    folder.write("root/a.txt", "root a");
    folder.write("root/sub/b.txt", "root b");
    folder.write("patch/a.txt", "patched a");
    files.setSearchPaths({folder.path("patch")});

    EXPECT_EQ(files.getStringFromFile("a.txt"), "patched a");
    EXPECT_EQ(files.getStringFromFile("sub/b.txt"), "root b");
    // A folder does not count as a file, though the listing below shows it, marked by a slash at
    // its end.
    EXPECT_FALSE(files.isFileExist("sub"));
    EXPECT_THAT(files.listFiles(folder.path("root")), ElementsAre(folder.path("root/a.txt"), folder.path("root/sub/")));
    EXPECT_THAT(files.listFiles("nowhere"), ElementsAre());
}

TEST_F(FileUtilsTest, OnlyResourcesThatAreCountedOnAreLoggedAsMissing)
{
    LogCapture log;
    // A full path that leads nowhere is not logged, nor is a resource asked for while a Probing
    // object is in scope. Only the last request leaves a line.
    files.getDataFromFile(folder.path("settings"));
    {
        const ax::FileUtils::Probing probing;
        files.getDataFromFile("optional.png");
    }
    files.getDataFromFile("needed.png");
    EXPECT_THAT(log.take(ax::LogLevel::Missing), ElementsAre("file: needed.png"));
}

TEST_F(FileUtilsTest, WritesReplaceAndFailuresLeaveNothingBehind)
{
    files.setWritablePath(folder.path("data/game"));
    const std::string data = files.getWritablePath();
    ASSERT_TRUE(files.writeStringToFile("a long first text", data + "note"));
    // The second text is shorter than the first, so overwriting in place without cutting the file
    // would leave its tail behind.
    ASSERT_TRUE(files.writeStringToFile("second", data + "note"));
    EXPECT_EQ(files.getStringFromFile(data + "note"), "second");

    ASSERT_TRUE(files.createDirectory(data + "sub"));
    EXPECT_FALSE(files.writeStringToFile("x", data + "sub"));
    EXPECT_FALSE(files.writeStringToFile("x", data + "no/folder"));
    EXPECT_FALSE(files.writeStringToFile("x", "relative"));
    // The name holds a null character. Passed on as a C string it would end there and remove
    // "note", which the listing shows to be still in place.
    EXPECT_FALSE(files.removeFile(data + std::string("note\0x", 6)));
    EXPECT_THAT(files.listFiles(data), ElementsAre(data + "note", data + "sub/"));
}

TEST_F(FileUtilsTest, RemovingALinkedFolderSparesItsTarget)
{
    const std::string kept = folder.write("target/kept", "x");
    std::filesystem::create_directory_symlink(folder.path("target"), folder.path("link"));

    // With the slash at its end, the path leads through the link into the target, so the link
    // itself has to be found and removed without emptying the folder behind it.
    EXPECT_TRUE(files.removeDirectory(folder.path("link/")));
    EXPECT_TRUE(files.isFileExist(kept));
}

} // namespace
