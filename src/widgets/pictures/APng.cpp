// libpng knows nothing of animation, so each frame's chunks are put together as a plain PNG file and decoded as such.

#include "widgets/pictures/APng.h"

#include "foundation/core/Digest.h"
#include "platform/engine/render/ImageCodecs.h"
#include "widgets/pictures/Canvas.h"

using ax::Color4B;

namespace {

using Bytes = std::span<const uint8_t>;

constexpr size_t kMinimumSize = 111;
constexpr size_t kMinimumProbedSize = 112;
constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n";

// Sizes in bytes.
constexpr size_t kChunkOverhead = 12;
constexpr size_t kHeaderSize = 13;
constexpr size_t kAnimationControlSize = 8;
constexpr size_t kFrameControlSize = 26;
constexpr size_t kSequenceNumberSize = 4;

enum class Dispose : uint8_t { None, Background, Previous };
enum class Blend : uint8_t { Source, Over };

struct FrameControl
{
    Canvas::Region region;
    float delay = 0.1f;
    Dispose dispose = Dispose::None;
    Blend blend = Blend::Source;
};

// The members are views into the file's bytes and hold only as long as those do.
struct Chunk
{
    std::string_view type;
    Bytes data;
    /// With length, type and checksum.
    Bytes whole;
};

std::string_view asText(Bytes bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Highest byte first: 0, 0, 1, 44 gives 300. The caller must know that the bytes reach as far as
// offset + size.
uint32_t readNumber(Bytes bytes, size_t offset, size_t size = 4)
{
    uint32_t number = 0;
    for (const uint8_t byte : bytes.subspan(offset, size))
        number = number << 8 | byte;
    return number;
}

void append(std::vector<uint8_t>& to, Bytes bytes)
{
    to.insert(to.end(), bytes.begin(), bytes.end());
}

void appendNumber(std::vector<uint8_t>& to, size_t number)
{
    // Writes the lowest 32 bits, highest byte first, to match readNumber.
    for (int shift = 24; shift >= 0; shift -= 8)
        to.push_back(static_cast<uint8_t>(number >> shift));
}

void appendChunk(std::vector<uint8_t>& to, std::string_view type, Bytes data)
{
    appendNumber(to, data.size());
    // The checksum covers type and data but not the length, so the start is noted after the length
    // is written. It is kept as an index, because appending may move the vector's storage.
    const size_t start = to.size();
    append(to, ax::asBytes(type));
    append(to, data);
    appendNumber(to, crc32Of(Bytes(to).subspan(start)));
}

/// Nothing when the chunk is cut off or its type is not made of letters.
std::optional<Chunk> takeChunk(Bytes& unread)
{
    // The first test makes the length readable and keeps the subtraction from wrapping. With 30
    // bytes left, a length of 18 is the largest accepted, as 12 go to length, type and checksum.
    if (unread.size() < kChunkOverhead || readNumber(unread, 0) > unread.size() - kChunkOverhead)
        return std::nullopt;
    const size_t length = readNumber(unread, 0);
    const Chunk chunk{asText(unread.subspan(4, 4)), unread.subspan(8, length), unread.first(length + kChunkOverhead)};
    unread = unread.subspan(chunk.whole.size());

    const auto isLetter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return std::ranges::all_of(chunk.type, isLetter) ? std::optional(chunk) : std::nullopt;
}

// The data must have kFrameControlSize bytes, which takeFrameControl checks. A denominator of 0
// counts as 100, so 3 over 0 is 0.03 seconds. Unknown dispose and blend values are kept, and later
// act like None and Source, since they match no test.
FrameControl readFrameControl(Bytes data)
{
    const uint32_t denominator = readNumber(data, 22, 2);
    return {.region = {.x = readNumber(data, 12),
                       .y = readNumber(data, 16),
                       .width = readNumber(data, 4),
                       .height = readNumber(data, 8)},
            .delay = static_cast<float>(readNumber(data, 20, 2)) / static_cast<float>(denominator ? denominator : 100),
            .dispose = Dispose(data[24]),
            .blend = Blend(data[25])};
}

Color4B blendOver(Color4B source, Color4B destination)
{
    // Also keeps the division below from a zero divisor, which would arise when both alphas are 0.
    if (source.a == 0)
        return destination;
    // The weights are alphas scaled by 255, so their sum over 255 is the new alpha. Source alpha
    // 128 over an opaque pixel gives 32640 and 32385, together 65025, hence alpha 255; a channel
    // of 200 over 100 becomes 150.
    const int over = source.a * 255;
    const int under = (255 - source.a) * destination.a;
    const auto mix = [&](int top, int bottom) { return uint8_t((top * over + bottom * under) / (over + under)); };
    return {mix(source.r, destination.r), mix(source.g, destination.g), mix(source.b, destination.b),
            uint8_t((over + under) / 255)};
}

/// Is handed the chunks after the header one by one.
class ChunkWalk
{
public:
    // Chunks are only gathered at first. A frame is decoded, composed and handed over when the
    // next fcTL or the IEND shows that its data is complete.
    ChunkWalk(Bytes header, FrameSink& sink)
        : header_(header), sink_(sink), animation_{.width = readNumber(header, 0), .height = readNumber(header, 4)}
    {
        // A file without fcTL keeps this region and the default delay, so its picture is one frame
        // of full size.
        frame_.region = {.width = size_t(animation_.width), .height = size_t(animation_.height)};
    }

    /// False when the walk ends here.
    bool take(const Chunk& chunk)
    {
        if (chunk.type == "acTL")
            return takeAnimationControl(chunk.data);
        if (chunk.type == "fcTL")
            return takeFrameControl(chunk.data);
        if (chunk.type == "IEND") {
            finishFrame();
            return false;
        }
        if (chunk.type == "IDAT") {
            // Set even when the data is not kept, as it also ends the gathering of shared chunks.
            dataSeen_ = true;
            // The default image of an animated file need not be one of its frames.
            if (frameStarted_ || !animation_.plays)
                append(frameData_, chunk.whole);
        } else if (chunk.type == "fdAT") {
            if (chunk.data.size() < kSequenceNumberSize)
                return false;
            dataSeen_ = true;
            // Without its sequence number, the data is that of an IDAT. The new type calls for a
            // new checksum, so the chunk is rebuilt, whereas an IDAT is copied whole.
            appendChunk(frameData_, "IDAT", chunk.data.subspan(kSequenceNumberSize));
        } else if (!dataSeen_) {
            // What comes before the picture data is kept unchanged for every frame. The acTL and
            // fcTL chunks never get here, so the files put together for decoding are plain ones.
            append(sharedChunks_, chunk.whole);
        }
        return true;
    }

private:
    bool takeAnimationControl(Bytes data)
    {
        if (data.size() != kAnimationControlSize)
            return false;
        animation_.frameCount = readNumber(data, 0);
        animation_.plays = readNumber(data, 4);
        return true;
    }

    bool takeFrameControl(Bytes data)
    {
        // The frame before is finished first, while frame_ still describes it, and so it reaches
        // the sink even if this chunk has the wrong size.
        if ((frameStarted_ && !finishFrame()) || data.size() != kFrameControlSize)
            return false;
        frame_ = readFrameControl(data);
        // The first frame has nothing to blend with. Going back to before it needs no such rule: that is transparent.
        if (!std::exchange(frameStarted_, true))
            frame_.blend = Blend::Source;
        const Canvas::Region& region = frame_.region;
        // A frame that reaches outside the picture ends the walk before it is painted. In a
        // picture 100 wide, x 60 with width 40 is accepted, and width 41 is not.
        return int64_t(region.x + region.width) <= animation_.width &&
               int64_t(region.y + region.height) <= animation_.height;
    }

    std::optional<ax::Image::Pixels> decodeFrame()
    {
        std::vector<uint8_t> header;
        appendNumber(header, frame_.region.width);
        appendNumber(header, frame_.region.height);
        // The first 8 bytes, width and height, are the frame's own; the remaining 5 are taken from
        // the file's header, since depth and colour type are common to all frames.
        append(header, header_.subspan(header.size()));

        std::vector<uint8_t> file(kSignature.begin(), kSignature.end());
        appendChunk(file, "IHDR", header);
        append(file, sharedChunks_);
        // Leaves frameData_ empty, ready for the next frame's chunks.
        append(file, std::exchange(frameData_, {}));
        appendChunk(file, "IEND", {});
        return ax::decodePng(file);
    }

    void composeFrame(const std::vector<uint8_t>& rgba)
    {
        // The index counts pixels within the region, and the decoded picture has exactly the
        // region's size, so four bytes at 4 * index belong to it.
        canvas_->paint(frame_.region, [&](Color4B& pixel, size_t index) {
            const Color4B source(rgba[4 * index], rgba[4 * index + 1], rgba[4 * index + 2], rgba[4 * index + 3]);
            pixel = frame_.blend == Blend::Over ? blendOver(source, pixel) : source;
        });
    }

    bool finishFrame()
    {
        // Put off until the first frame is complete, so that the sink gets the counts from acTL,
        // and the canvas is made only if the sink accepts them.
        if (!canvas_) {
            if (!sink_.begin(animation_))
                return false;
            canvas_.emplace(animation_.width, animation_.height);
        }
        const auto pixels = decodeFrame();
        if (!pixels)
            return false;

        std::optional<Canvas> before;
        // Saved before composing, for the canvas to be put back once the sink has had the frame.
        // Disposal has to wait until after addFrame, as it prepares the canvas for the next frame
        // only.
        if (frame_.dispose == Dispose::Previous)
            before = canvas_;
        composeFrame(pixels->rgba);
        const bool wantsMore = sink_.addFrame(canvas_->rgba(), frame_.delay);
        if (before)
            canvas_ = std::move(before);
        else if (frame_.dispose == Dispose::Background)
            canvas_->fill(frame_.region, Color4B::TRANSPARENT);
        return wantsMore;
    }

    Bytes header_;
    FrameSink& sink_;
    AnimationHeader animation_;
    /// The palette and the like, which every frame needs.
    std::vector<uint8_t> sharedChunks_;
    std::optional<Canvas> canvas_;
    FrameControl frame_;
    // Whole IDAT chunks of the frame being gathered, with lengths and checksums.
    std::vector<uint8_t> frameData_;
    bool frameStarted_ = false;
    bool dataSeen_ = false;
};

} // namespace

APng* APng::create()
{
    return created(new APng({Type::Apng, "apng", kMinimumSize, load}));
}

APng* APng::create(Bytes file, int loops, float speed)
{
    return decoding(create(), file, loops, speed);
}

void APng::load(Bytes file, FrameSink& sink)
{
    if (!asText(file).starts_with(kSignature))
        return;
    Bytes unread = file.subspan(kSignature.size());
    std::optional<Chunk> chunk = takeChunk(unread);
    if (!chunk || chunk->type != "IHDR" || chunk->data.size() != kHeaderSize)
        return;

    // The walk keeps a view of the header's data. That points into the file and not into chunk, so
    // the loop may overwrite chunk.
    ChunkWalk walk(chunk->data, sink);
    do {
        // A damaged or cut off chunk ends the loop. Frames already handed over remain, but one
        // still being gathered is dropped, as neither fcTL nor IEND came to finish it.
        chunk = takeChunk(unread);
    } while (chunk && walk.take(*chunk));
}

bool isPngData(Bytes file)
{
    return file.size() >= kMinimumProbedSize && asText(file).starts_with(kSignature);
}

bool isAnimatedPng(Bytes file)
{
    const std::string_view text = asText(file);
    // A search of the bytes before the first IDAT, or of all of them when there is none; no chunk
    // is parsed.
    return isPngData(file) && text.substr(0, text.find("IDAT")).find("acTL") != std::string_view::npos;
}
