/*
 * Recognises GIF files and composes their images into full frames for a sink. The bytes are read
 * twice: countImages first walks the records without decompressing, and only a complete file of
 * acceptable size is then decoded as a whole by DGifSlurp. composeFrames draws the images in turn
 * on one canvas, hands over the canvas after each, and then applies that image's disposal, so
 * every frame depends on those before it. The sink can stop the work by refusing the header or a
 * frame.
 */
#include "widgets/pictures/AGif.h"

#include "widgets/pictures/Canvas.h"

#include <gif_lib.h>

using ax::Color4B;

namespace {

constexpr size_t kMinimumSize = 41;
constexpr std::string_view kSignatures[] = {GIF87_STAMP, GIF89_STAMP, GIF_STAMP};
constexpr int kShortestDelayMillis = 50;
/// Of all images together, which giflib holds at once.
constexpr int64_t kMaxPixels = int64_t{512} << 20;

/// A giflib handle that reads from memory.
class GifReader
{
public:
    explicit GifReader(std::span<const uint8_t> file) : unread_(file), gif_(DGifOpen(this, read, nullptr)) {}
    ~GifReader()
    {
        if (gif_)
            DGifCloseFile(gif_, nullptr);
    }
    // giflib holds this object's address as its user data, so a copy would share the handle, close
    // it a second time and leave reads going to the first object.
    GifReader(const GifReader&) = delete;
    GifReader& operator=(const GifReader&) = delete;

    /// Null when the header is damaged.
    GifFileType* get() const { return gif_; }

private:
    static int read(GifFileType* gif, GifByteType* destination, int wanted)
    {
        auto& unread = static_cast<GifReader*>(gif->UserData)->unread_;
        // At the end of the file fewer bytes than wanted are given, which giflib takes as a failed
        // read.
        const size_t count = std::min(unread.size(), static_cast<size_t>(wanted));
        std::copy_n(unread.begin(), count, destination);
        unread = unread.subspan(count);
        return static_cast<int>(count);
    }

    // Must stay declared before gif_: DGifOpen already reads the header through it while gif_ is
    // being initialised.
    std::span<const uint8_t> unread_;
    GifFileType* gif_;
};

bool skipBlocks(GifFileType* gif, int (*first)(GifFileType*, int*, GifByteType**),
                int (*next)(GifFileType*, GifByteType**))
{
    int code = 0;
    GifByteType* block = nullptr;
    int result = first(gif, &code, &block);
    // giflib sets the block to null at the end of a chain, so a null block with GIF_OK means that
    // all of it was passed over.
    while (result == GIF_OK && block)
        result = next(gif, &block);
    return result == GIF_OK;
}

/// 0 for a file that is cut off, or whose images would not fit in memory.
int countImages(std::span<const uint8_t> file)
{
    const GifReader reader(file);
    GifFileType* gif = reader.get();
    int64_t pixels = 0;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (gif && DGifGetRecordType(gif, &record) == GIF_OK) {
        // Only the terminator record leads to a count. Any earlier end or error leaves the loop
        // and gives 0.
        if (record == TERMINATE_RECORD_TYPE)
            return gif->ImageCount;
        if (record == EXTENSION_RECORD_TYPE) {
            if (!skipBlocks(gif, DGifGetExtension, DGifGetExtensionNext))
                break;
            continue;
        }
        if (DGifGetImageDesc(gif) != GIF_OK || !skipBlocks(gif, DGifGetCode, DGifGetCodeNext))
            break;
        // Summed in 64 bits and tested after each image, before anything is decompressed. Images
        // of 1000 by 1000 are accepted up to 536 of them; the 537th brings the sum to 537,000,000,
        // above the limit of 536,870,912.
        pixels += int64_t{gif->Image.Width} * gif->Image.Height;
        if (pixels > kMaxPixels)
            break;
    }
    return 0;
}

bool isGraphicControl(const ExtensionBlock& block)
{
    return block.Function == GRAPHICS_EXT_FUNC_CODE;
}

std::span<const ExtensionBlock> extensionsOf(const SavedImage& image)
{
    return {image.ExtensionBlocks, static_cast<size_t>(image.ExtensionBlockCount)};
}

GraphicsControlBlock controlOf(const SavedImage& image)
{
    // These values stand for an image without a graphic control block: nothing is disposed of and
    // no index is transparent.
    GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, NO_TRANSPARENT_COLOR};
    for (const ExtensionBlock& block : extensionsOf(image)) {
        if (isGraphicControl(block))
            DGifExtensionToGCB(block.ByteCount, block.Bytes, &control);
    }
    return control;
}

int gifFrameDelayMs(const SavedImage& image)
{
    const auto blocks = extensionsOf(image);
    const auto control = std::ranges::find_if(blocks, isGraphicControl);
    if (control == blocks.end() || control->ByteCount < 4)
        return kShortestDelayMillis;
    // The delay is stored low byte first, in hundredths of a second. Bytes 44 and 1 make 300, thus
    // 3000 ms, while 2 and 0 make 20 ms, which is raised to 50.
    return std::max((control->Bytes[1] | control->Bytes[2] << 8) * 10, kShortestDelayMillis);
}

/// Transparent for an index that the map does not have.
Color4B colorAt(const ColorMapObject* map, int index)
{
    if (!map || index >= map->ColorCount)
        return Color4B::TRANSPARENT;
    const GifColorType& color = map->Colors[index];
    return {color.Red, color.Green, color.Blue, 255};
}

Canvas::Region regionOf(const SavedImage& image)
{
    const GifImageDesc& place = image.ImageDesc;
    return {size_t(place.Left), size_t(place.Top), size_t(place.Width), size_t(place.Height)};
}

void drawImage(Canvas& canvas, const SavedImage& image, const ColorMapObject* globalMap, int transparentIndex)
{
    // An image's own colour map takes the place of the global one. With neither, nothing is drawn,
    // yet the frame is still handed over.
    const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : globalMap;
    if (!map || map->ColorCount != 1 << map->BitsPerPixel)
        return;
    canvas.paint(regionOf(image), [&](Color4B& pixel, size_t offset) {
        const int index = image.RasterBits[offset];
        // A skipped pixel keeps what earlier images left there. An index beyond the map is skipped
        // too, where colorAt would have erased the pixel. The offset counts within the image's own
        // region, as RasterBits does.
        if (index != transparentIndex && index < map->ColorCount)
            pixel = colorAt(map, index);
    });
}

void composeFrames(const GifFileType& gif, FrameSink& sink)
{
    // Needs at least one image, which load has made sure of. The first image alone decides whether
    // the canvas starts transparent or in the background colour, and the same fill serves later
    // disposals.
    const bool startsTransparent = controlOf(gif.SavedImages[0]).TransparentColor != NO_TRANSPARENT_COLOR;
    const Color4B fill = startsTransparent ? Color4B::TRANSPARENT : colorAt(gif.SColorMap, gif.SBackGroundColor);
    Canvas canvas(gif.SWidth, gif.SHeight, fill);

    for (const SavedImage& image : std::span(gif.SavedImages, gif.ImageCount)) {
        const GraphicsControlBlock control = controlOf(image);
        std::optional<Canvas> before;
        // The copy must be taken before drawing, and only for this mode, as it costs a whole
        // canvas.
        if (control.DisposalMode == DISPOSE_PREVIOUS)
            before = canvas;

        drawImage(canvas, image, gif.SColorMap, control.TransparentColor);
        if (!sink.addFrame(canvas.rgba(), static_cast<float>(gifFrameDelayMs(image)) / 1000))
            return;

        if (before)
            canvas = std::move(*before);
        else if (control.DisposalMode == DISPOSE_BACKGROUND)
            canvas.fill(regionOf(image), fill);
    }
}

} // namespace

AGif* AGif::create()
{
    return created(new AGif({Type::Gif, "agif", kMinimumSize, load}));
}

AGif* AGif::create(std::span<const uint8_t> file, int loops, float speed)
{
    return decoding(create(), file, loops, speed);
}

void AGif::load(std::span<const uint8_t> file, FrameSink& sink)
{
    if (countImages(file) == 0)
        return;
    // A new reader is needed, since the count has used up the bytes of its own.
    const GifReader reader(file);
    GifFileType* gif = reader.get();
    if (gif && DGifSlurp(gif) == GIF_OK &&
        sink.begin({.width = gif->SWidth, .height = gif->SHeight, .frameCount = gif->ImageCount}))
        composeFrames(*gif, sink);
}

bool isGifData(std::span<const uint8_t> file)
{
    const auto beginsFile = [file](std::string_view text) {
        return std::equal(text.begin(), text.end(), file.begin());
    };
    // The size is tested first, because the comparison reads from the file as many bytes as the
    // signature has.
    return file.size() >= kMinimumSize && std::ranges::any_of(kSignatures, beginsFile);
}

bool isAnimatedGif(std::span<const uint8_t> file)
{
    return isGifData(file) && countImages(file) > 1;
}
