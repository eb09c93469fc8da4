// The canvases are 16 x 8 and read as four cells from left to right: "RG.B" is red, green, transparent, blue.

#include "foundation/core/Digest.h"
#include "platform/engine/render/ImageCodecs.h"
#include "widgets/pictures/AGif.h"
#include "widgets/pictures/APng.h"
#include "widgets/pictures/AWebP.h"
#include "widgets/pictures/AnimateImageFactory.h"
#include "widgets/pictures/PictureFiles.h"

#include <gmock/gmock.h>

#include <cmath>

using ax::asBytes;
using ax::Color4B;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Load = void (*)(std::span<const uint8_t>, FrameSink&);

// Colours must match exactly. The purple 'p' is half-transparent blue over red: red keeps 255 *
// 127 / 255 = 127 and blue adds 128. Any other colour becomes '?', which no expected frame
// contains.
char letterOf(const uint8_t* rgba)
{
    const std::pair<Color4B, char> letters[] = {
        {Color4B::RED, 'R'}, {Color4B::GREEN, 'G'},     {Color4B::BLUE, 'B'},   {Color4B::WHITE, 'W'},
        {{0, 0, 0, 0}, '.'}, {{127, 0, 128, 255}, 'p'}, {{0, 0, 255, 128}, 'b'}};
    for (const auto& [color, letter] : letters) {
        if (color == Color4B(rgba[0], rgba[1], rgba[2], rgba[3]))
            return letter;
    }
    return '?';
}

struct Decoded : FrameSink
{
    // Decoding happens inside the constructor. By then the members exist and virtual calls reach
    // the overrides below, so the finished object already holds the whole result.
    Decoded(Load load, const std::string& file) { load(asBytes(file), *this); }

    bool begin(const AnimationHeader& given) override
    {
        header = given;
        // Damaged files can claim any size. The limit keeps the many decodes of the damage test
        // small, and the product is formed only once the size has been found sound.
        return ax::isSoundImageSize(given.width, given.height) && given.width * given.height < 100000;
    }

    bool addFrame(std::span<const uint8_t> canvas, float delay) override
    {
        EXPECT_EQ(canvas.size(), size_t(header.width * header.height * 4));
        pixels.append(canvas.begin(), canvas.end());
        // Rounded, because 0.06f lies slightly below 0.06 and cutting off could turn 60 into 59.
        millis.push_back(static_cast<int>(std::lround(delay * 1000)));
        frames.emplace_back();
        // Reads the second pixel of each four-pixel cell in the last row. At width 16, x = 1 gives
        // 512 - 60 = 452, which is row 7, pixel 1. A canvas 8 wide yields two letters.
        for (int x = 1; x < header.width; x += 4)
            frames.back() += letterOf(&canvas[canvas.size() - 4 * (header.width - x)]);
        return true;
    }

    AnimationHeader header;
    std::vector<std::string> frames;
    std::vector<int> millis;
    std::string pixels;
};

/// A file of those cells; "b" is half-transparent blue.
std::string cellsFile(const std::string& cells, const std::string& ending)
{
    // ImageMagick's "green" is only half bright, so the full green that letterOf knows has to be
    // called "lime".
    const std::map<char, std::string> colors{{'R', "red"},   {'G', "lime"}, {'B', "blue"},
                                             {'W', "white"}, {'.', "none"}, {'b', "'#0000FF80'"}};
    std::string command = "convert -size 4x8 -background none";
    for (const char cell : cells)
        command += " xc:" + colors.at(cell);
    // The closing semicolon lets further commands follow in the same script.
    return command + " +append +repage " + ending + "; ";
}

// GIF

struct GifImage
{
    // Offsets count in cells of four pixels, and delays in hundredths of a second as GIF stores
    // them.
    std::string cells;
    int firstCell = 0;
    std::string disposal = "None";
    int delay = 10;
};

std::string gifOf(const std::vector<GifImage>& images)
{
    std::string script;
    std::string command = "convert -background white";
    for (const GifImage& image : images) {
        // The distance from the first element is the image's index, which works because a vector
        // lies in one piece and the loop takes references.
        const std::string name = std::to_string(&image - images.data()) + ".png";
        script += cellsFile(image.cells, "PNG32:" + name);
        // These settings apply to the picture named after them, so they must precede it. A
        // firstCell of 3 gives the page 16x8+12+0.
        command += " -dispose " + image.disposal + " -delay " + std::to_string(image.delay) + " -page 16x8+" +
                   std::to_string(4 * image.firstCell) + "+0 " + name;
    }
    return outputOf(script + command + " gif:-");
}

std::string gifWithEveryDisposal()
{
    // GG makes GGR. and is then undone to RRR. again. "B." gives RBR., as its transparent cell
    // lets the red through, and afterwards clears both its cells to R... before G and W are added.
    return gifOf({{"RRR.", 0, "None", 0},
                  {"GG", 0, "Previous", 5},
                  {"B.", 1, "Background", 6},
                  {"G", 3, "None", 300},
                  {"W", 0}});
}

// APNG, put together from the image data of plain files

std::string bigEndian(uint32_t number, int size = 4)
{
    // Takes the highest byte first: bigEndian(3, 2) shifts by 8 and then by 0 and gives the bytes
    // 0 and 3.
    std::string bytes;
    while (size-- > 0)
        bytes += static_cast<char>(number >> (8 * size));
    return bytes;
}

std::string chunk(const std::string& type, const std::string& data)
{
    // The length counts the data alone, whereas the checksum covers type and data.
    return bigEndian(data.size()) + type + data + bigEndian(crc32Of(asBytes(type + data)));
}

std::string chunkData(const std::string& file, const std::string& type)
{
    // Takes the first chunk of that type and reads just the lower two of the four length bytes
    // before it, so the data must be shorter than 65536 bytes. The casts keep bytes above 127 from
    // turning negative.
    const size_t at = file.find(type);
    return file.substr(at + 4, uint8_t(file[at - 2]) << 8 | uint8_t(file[at - 1]));
}

std::string plainPng(const std::string& cells)
{
    // An animation has one header for all its frames, so each image must be stored alike. PNG32
    // forces eight-bit RGBA whatever the colours are, and the interlacing is the same for all.
    return outputOf(cellsFile(cells, "-interlace PNG PNG32:-"));
}

// The values are written into the file as they are: 0, 1 and 2 for disposal, 0 and 1 for blending.
// Their order must not change.
enum Dispose : char { Keep, Clear, Restore };
enum Blend : char { Replace, Over };

std::string frameControl(size_t cells, uint32_t x, Dispose dispose, Blend blend, int denominator = 10)
{
    // Each sequence number is zero, so these files need a decoder that does not check the
    // numbering. The delay is 3 / denominator seconds: 300 ms for 10, while a denominator of 0
    // counts as 100 and gives 30 ms.
    return chunk("fcTL", bigEndian(0) + bigEndian(4 * cells) + bigEndian(8) + bigEndian(x) + bigEndian(0) +
                             bigEndian(3, 2) + bigEndian(denominator, 2) + char(dispose) + char(blend));
}

std::string pngFrame(const std::string& cells, uint32_t x, Dispose dispose, Blend blend, int denominator = 10)
{
    // The text chunk in between must be skipped without losing the frame. The frame data is
    // ordinary image data behind a four-byte sequence number.
    return frameControl(cells.size(), x, dispose, blend, denominator) + chunk("tEXt", "between") +
           chunk("fdAT", bigEndian(0) + chunkData(plainPng(cells), "IDAT"));
}

/// Its default image is white and no part of the animation.
std::string apngOf(const std::string& frames)
{
    const std::string still = plainPng("WWWW");
    // The image data comes before the first frame control, which is what keeps it out of the
    // animation. The control chunk announces five frames and two plays, however many frames
    // follow.
    return still.substr(0, 8) + chunk("IHDR", chunkData(still, "IHDR")) + chunk("acTL", bigEndian(5) + bigEndian(2)) +
           chunk("IDAT", chunkData(still, "IDAT")) + frames + chunk("IEND", "");
}

std::string apngWithEveryMode()
{
    // "b." replaces, giving b.R., and is then taken back to RRR. again. ".bb" is blended over that
    // to RRpb, and clearing its three cells leaves R... for the last two frames.
    return apngOf(pngFrame("RRR.", 0, Keep, Over, 0) + pngFrame("b.", 0, Restore, Replace) +
                  pngFrame(".bb", 4, Clear, Over) + pngFrame("G", 8, Keep, Over) + pngFrame("B", 12, Keep, Replace));
}

std::string webpWithEveryMode()
{
    std::string script;
    // The dot at the end of "G." doubles as the one before the file ending, giving G.webp, while
    // ".B" becomes .Bwebp.
    for (const std::string cells : {"RRR.", "G.", ".B", "W"})
        script += cellsFile(cells, "PNG32:in.png") + "cwebp -quiet -lossless -exact in.png -o " + cells + "webp; ";
    // The numbers are delay, x, y and disposal, and +b blends where -b replaces. ".B" thus wipes
    // the green beside it to G.B., then clears its own cells, so W makes G..W. The background
    // colour is given as alpha, red, green, blue.
    return outputOf(script + "webpmux -frame RRR.webp +100+0+0+0-b -frame G.webp +150+0+0+0+b -frame .Bwebp "
                             "+50+4+0+1-b -frame Wwebp +10+12+0+0+b -frame Wwebp +0+0+0+0+b -loop 2 "
                             "-bgcolor 255,1,2,3 -o out 2>log; cat out");
}

} // namespace

TEST(GifDecoder, ComposesPartialFramesByTheirDisposalAndSlowsShortDelays)
{
    const Decoded gif(AGif::load, gifWithEveryDisposal());
    EXPECT_THAT(gif.frames, ElementsAre("RRR.", "GGR.", "RBR.", "R..G", "W..G"));
    // The first image has no delay and is raised to 50 ms; the others keep theirs.
    EXPECT_THAT(gif.millis, ElementsAre(50, 50, 60, 3000, 100));
    EXPECT_EQ(gif.header.frameCount, 5);
}

TEST(GifDecoder, ReadsInterlacedImagesAsImageMagickDoes)
{
    const std::string file = outputOf("convert -size 20x30 gradient:red-blue gradient:lime-black -interlace GIF gif:-");
    // Interlaced rows are stored out of order. Since the colour changes down the picture,
    // comparing all bytes reveals a misplaced row.
    EXPECT_EQ(Decoded(AGif::load, file).pixels, outputOf("convert gif:input -coalesce -depth 8 rgba:-", file));
}

TEST(GifDecoder, KeepsWithinTheScreenAndTheColourMap)
{
    constexpr size_t kScreenWidthAt = 6;
    constexpr size_t kBackgroundIndexAt = 11;
    std::string file = gifOf({{"RG", 0, "Background"}, {"BB", 1}, {"W", 3, "Background"}, {"G", 0}});
    file[kScreenWidthAt] = 8;
    file[kBackgroundIndexAt] = 1;
    // The screen is now two cells wide, so half of BB falls off. The cell that RG left takes
    // colour 1 of the map, which may be red or green depending on how the map was ordered.
    EXPECT_THAT(Decoded(AGif::load, file).frames[1], testing::MatchesRegex("[RG]B"));
    file[kBackgroundIndexAt] = char(200);
    // Index 200 lies outside the map, so the cleared cell becomes transparent instead. W lies
    // wholly off the screen but still counts as a frame, leaving .B as it was.
    EXPECT_THAT(Decoded(AGif::load, file).frames, ElementsAre("RG", ".B", ".B", "GB"));

    // Keeps what precedes the first application extension and closes the file at once. The zeros
    // after the end mark must not be taken for images.
    const std::string withoutImages = file.substr(0, file.find("\x21\xFF")) + ";" + std::string(40, 0);
    EXPECT_THAT(Decoded(AGif::load, withoutImages).frames, IsEmpty());
}

TEST(ApngDecoder, ComposesPartialFramesByTheirBlendingAndDisposal)
{
    const Decoded png(APng::load, apngWithEveryMode());
    EXPECT_THAT(png.frames, ElementsAre("RRR.", "b.R.", "RRpb", "R.G.", "R.GB"));
    EXPECT_THAT(png.millis, ElementsAre(30, 300, 300, 300, 300));
    EXPECT_EQ(png.header.plays, 2);
    EXPECT_THAT(Decoded(APng::load, outputOf(cellsFile("RG.B", "PNG8:-"))).frames, ElementsAre("RG.B"));
}

TEST(ApngDecoder, ABadChunkEndsTheWalkAndEarlierFramesStay)
{
    const std::string first = pngFrame("RGRG", 0, Keep, Replace);
    const std::string last = pngFrame("B", 0, Keep, Replace);
    const std::string next = frameControl(1, 0, Keep, Replace);
    // In turn: a frame that sticks out (12 + 8 > 16), one whose right edge wraps round to 4 in 32
    // bits, three chunks too short for their fields, data that does not unpack, a type containing
    // a digit, and a length beyond the file.
    const std::string faults[] = {pngFrame("BB", 12, Keep, Replace),
                                  pngFrame("BB", 0xFFFFFFFC, Keep, Replace),
                                  chunk("fcTL", "short"),
                                  next + chunk("fdAT", "ab"),
                                  next + chunk("acTL", "a"),
                                  next + chunk("fdAT", "0000no image"),
                                  next + chunk("ab1d", ""),
                                  next + bigEndian(0xFFFFFFFF) + "fdAT"};
    for (const std::string& fault : faults) {
        std::string file = first + fault;
        // A good frame follows each fault. It must not show up, because the walk has to stop at
        // the fault and not look for the next chunk.
        file += last;
        EXPECT_THAT(Decoded(APng::load, apngOf(file)).frames, ElementsAre("RGRG")) << &fault - faults;
    }
}

TEST(WebPDecoder, GivesFramesDelaysLoopCountAndBackground)
{
    const Decoded webp(AWebP::load, webpWithEveryMode());
    EXPECT_THAT(webp.frames, ElementsAre("RRR.", "GRR.", "G.B.", "G..W", "W..W"));
    EXPECT_THAT(webp.millis, ElementsAre(100, 150, 50, 10, 0));
    EXPECT_EQ(webp.header.plays, 2);
    EXPECT_TRUE(webp.header.background == Color4B(1, 2, 3, 255));
}

TEST(AnimationDecoders, TellAnimationsFromStillsAndSurviveEveryCutAndEveryDamagedByte)
{
    const std::tuple<Load, std::string, std::string> formats[] = {{AGif::load, gifWithEveryDisposal(), "gif"},
                                                                  {APng::load, apngWithEveryMode(), "png"},
                                                                  {AWebP::load, webpWithEveryMode(), "webp"}};
    for (const auto& [load, file, format] : formats) {
        SCOPED_TRACE(format);
        EXPECT_TRUE(isAnimatedImageData(asBytes(file)));
        EXPECT_FALSE(isAnimatedImageData(asBytes(outputOf("convert rose: " + format + ":-"))));
        for (size_t at = 0; at < file.size(); ++at) {
            // A cut file has lost at least its end, so the full five frames would mean that
            // something was made up.
            EXPECT_LT(Decoded(load, file.substr(0, at)).frames.size(), 5u);
            for (const char damage : {'\0', '\xFF'}) {
                std::string damaged = file;
                damaged[at] = damage;
                // The answers do not matter here. What counts is that both calls return, and that
                // each canvas handed over still has the announced size, which addFrame checks.
                isAnimatedImageData(asBytes(damaged));
                Decoded{load, damaged};
            }
        }
    }
}
