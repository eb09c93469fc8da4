/*
 * Checks what the game asks of the desktop: opening addresses, toasts, message boxes and rescaling
 * pictures. Where a DesktopRecorder is alive, requests end up in its lists instead of on the
 * screen; the other tests run real programs, with the environment changed for the length of the
 * test. Refusals are checked as closely as successes, through the return value, the log or the
 * absence of a file.
 */
#include "platform/desktop/Desktop.h"

#include "platform/desktop/PictureFile.h"
#include "platform/desktop/Process.h"
#include "platform/engine/base/FileUtils.h"
#include "support/desktop/DesktopRecorder.h"
#include "support/desktop/ScopedEnvironment.h"
#include "support/files/LogCapture.h"
#include "support/files/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>
#include <tuple>

using namespace std::literals;

TEST(Opener, HandsOnlyWebAddressesToTheBrowserAndLogsTheOthers)
{
    DesktopRecorder desktop;
    LogCapture log;
    const std::pair<std::string, bool> opensByAddress[] = {
        {"https://example.test/page?a=1", true},
        {"http://example.test/", true},
        {"HTTP://EXAMPLE.TEST/", true},
        {"hTtPs://example.test/x", true},
        {"", false},
        {"--help", false},
        {"-x:y", false},
        {":", false},
        {"/usr/bin/x:y", false},
        {"example.test/page", false},
        {"//example.test/page", false},
        {" https://example.test/", false},
        {"https:example.test", false},
        {"https://", false},
        {"javascript:alert(1)", false},
        {"JavaScript://%0aalert(1)", false},
        {"file:///etc/passwd", false},
        {"FILE:///etc", false},
        {"smb://host/share", false},
        {"ftp://example.test/", false},
        {"mailto:someone@example.test", false},
        {"zelomar-tool:run?x=1", false},
        {"data:text/html,<b>x</b>", false},
        {"http://a\0b"s, false},
    };
    for (const auto& [address, opens] : opensByAddress)
        EXPECT_EQ(openURL(address), opens) << address;

    std::vector<std::string> opened;
    std::vector<std::string> refused;
    for (const auto& [address, opens] : opensByAddress)
        (opens ? opened : refused).push_back(address);
    // Compares the order as well, and would show an address that was opened although openURL
    // returned false.
    EXPECT_EQ(desktop.openedUrls, opened);
    // One warning for each refused address, the empty one included.
    EXPECT_EQ(log.take(ax::LogLevel::Warning).size(), refused.size());
}

TEST(Opener, OpensTheStoresOwnPageOnlyForAProductId)
{
    DesktopRecorder desktop;
    // An empty id and one with a space open nothing; the list below holds the third call alone.
    openStoreReview("");
    openStoreReview("9AB C");
    openStoreReview("9ABC");
    EXPECT_THAT(desktop.openedUrls, testing::ElementsAre("ms-windows-store://review/?productid=9ABC"));
}

TEST(Opener, GetsTheAddressAsOneArgumentWithoutAShell)
{
    const TempFolder folder;
    const std::string opener = folder.write("xdg-open", "#!/bin/sh\nprintf '%s|%s' $# \"$1\" > \"$0.seen\"\n");
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    // With this folder as the whole PATH, no installed opener can be found. The script still runs,
    // as it names its shell by full path and printf is built into the shell.
    const ScopedEnvironment path("PATH", folder.path());

    // A shell would split this at the space, run the part in $( ) and end the command at the
    // semicolon.
    const std::string url = "https://example.invalid/a b?c=$(true)&d='e';*";
    ASSERT_TRUE(openURL(url));
    std::string seen;
    // openURL doesn't wait for the opener, so the file may be absent or still empty. The wait is
    // at most 6000 times 10 ms, one minute, and ends as soon as there is text.
    for (int attempt = 0; attempt < 6000 && seen.empty(); ++attempt) {
        std::this_thread::sleep_for(10ms);
        seen = ax::FileUtils::getInstance()->getStringFromFile(opener + ".seen");
    }
    EXPECT_EQ(seen, "1|" + url);
}

TEST(Desktop, AToastNeedsATextAndStaysAtLeastASecond)
{
    DesktopRecorder desktop;
    showToastWindow("", 3000);
    // A time of 0 means no toast at all, while 500 ms is raised to the minimum of 1000.
    showToastWindow("no time", 0);
    showToastWindow("brief", 500);
    EXPECT_THAT(desktop.toasts, testing::ElementsAre(testing::FieldsAre("brief", 1000)));
}

TEST(Desktop, WithoutADisplayABoxGoesToTheLog)
{
    // Both variables have to be overridden, since either could lead to a real display on the
    // machine that runs the tests.
    const ScopedEnvironment noX11("DISPLAY", "");
    const ScopedEnvironment noWayland("WAYLAND_DISPLAY", "none");
    LogCapture log;
    ax::messageBox("text", "title");
    EXPECT_THAT(log.take(ax::LogLevel::Warning), testing::ElementsAre("title: text"));
    EXPECT_EQ(openPictureDialog(), std::nullopt);
}

TEST(PictureFile, IsRescaledIntoTheFormatOfItsExtension)
{
    const TempFolder folder;
    const std::string source = folder.path("source.png");
    ASSERT_TRUE(runProgram({"convert", "-size", "40x20", "xc:rgba(255,0,0,0.99)", source}));
    // In the colours of the screen: the photo formats are read as luma and chroma.
    const auto describe = [&](const std::string& name, const std::string& reader = "") {
        // Gives format, size and the red and green of pixel (2,2) rounded to 0 or 1. The source is
        // red, so a good copy ends in "10"; swapped channels or a blank picture would not.
        return runProgram({"convert", reader + folder.path(name), "-colorspace", "sRGB", "-format",
                           "%m %wx%h %[fx:round(p{2,2}.r)]%[fx:round(p{2,2}.g)]", "info:"});
    };
    // A digital negative is a TIFF that says which version of the negative it is.
    constexpr std::string_view kNegativeVersion("\x12\xC6\x01\x00\x04\x00\x00\x00\x01\x04\x00\x00", 12);

    // JPEG XR is read through its own tools, which hand over a PPM. Of raw, no file is left.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"copy.bmp", "", "BMP3? 10x5 10"}, {"copy.png", "", "PNG 10x5 10"},   {"copy.ico", "", "ICO 10x5 10"},
        {"copy.jpg", "", "JPEG 10x5 10"},  {"copy.JPEG", "", "JPEG 10x5 10"}, {"copy.tiff", "", "TIFF 10x5 10"},
        {"copy.gif", "", "GIF 10x5 10"},   {"copy.Webp", "", "WEBP 10x5 10"}, {"copy.dbs", "", "DDS 10x5 10"},
        {"copy.adns", "", "TIFF 10x5 10"}, {"copy.heif", "", "HEIC 10x5 10"}, {"copy.wmp", "jxr:", "PPM 10x5 10"},
        {"copy.raw", "", nullptr},
    };
    for (const auto& [name, reader, description] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(saveImageWithWic(source, folder.path(name), 10, 5), description != nullptr);
        if (!description) {
            EXPECT_FALSE(std::filesystem::exists(folder.path(name)));
            continue;
        }
        // A file that cannot be read becomes an empty text, which fails the match without ending
        // the loop.
        EXPECT_THAT(describe(name, reader).value_or(""), testing::MatchesRegex(description));
    }
    // The signature holds zero bytes, which is why its length is given explicitly and the file is
    // searched as a std::string.
    EXPECT_THAT(std::string(ax::FileUtils::getInstance()->getDataFromFile(folder.path("copy.adns")).text()),
                testing::HasSubstr(kNegativeVersion));

    // A width of 0 turns scaling off altogether: the size stays 40x20 despite the height of 5.
    ASSERT_TRUE(saveImageWithWic(source, folder.path("same.bmp"), 0, 5));
    EXPECT_THAT(describe("same.bmp").value(), testing::MatchesRegex("BMP3? 40x20 10"));
    // The target exists from the loop above, and a source that cannot be read must leave it as it
    // was.
    EXPECT_FALSE(saveImageWithWic(folder.write("broken.png", "no picture"), folder.path("copy.JPEG"), 4, 4));
    EXPECT_EQ(describe("copy.JPEG"), "JPEG 10x5 10");
    // The extension alone decides the format, so an unknown or missing one fails, and no empty
    // file may stay behind.
    EXPECT_FALSE(saveImageWithWic(source, folder.path("copy.txt"), 4, 4));
    EXPECT_FALSE(std::filesystem::exists(folder.path("copy.txt")));
    EXPECT_FALSE(saveImageWithWic(source, folder.path("noextension"), 4, 4));
}
