/*
 * Unfolds a WebP file into full RGBA canvases and hands them, with their delays in seconds, to a
 * FrameSink. A node made from a file runs load on its worker. There the header's size is checked
 * first, then the sink gets the header and one canvas per frame, until it refuses, the file ends
 * or a frame fails.
 */
#include "widgets/pictures/AWebP.h"

#include "platform/engine/render/ImageCodecs.h"

#include <webp/decode.h>
#include <webp/demux.h>

namespace {

constexpr size_t kMinimumSize = 111;
constexpr size_t kMinimumProbedSize = 272;

std::optional<WebPBitstreamFeatures> featuresOf(std::span<const uint8_t> file)
{
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(file.data(), file.size(), &features) != VP8_STATUS_OK)
        return std::nullopt;
    return features;
}

void blankTransparentPixels(std::span<uint8_t> rgba)
{
    // Colour left under an alpha of 0 is cleared: 200, 10, 30, 0 becomes 0, 0, 0, 0. The size must
    // be a multiple of 4.
    for (size_t pixel = 0; pixel < rgba.size(); pixel += 4) {
        if (rgba[pixel + 3] == 0)
            std::fill_n(&rgba[pixel], 3, 0);
    }
}

} // namespace

AWebP* AWebP::create()
{
    return created(new AWebP({Type::WebP, "awebp", kMinimumSize, load}));
}

AWebP* AWebP::create(std::span<const uint8_t> file, int loops, float speed)
{
    return decoding(create(), file, loops, speed);
}

void AWebP::load(std::span<const uint8_t> file, FrameSink& sink)
{
    // The library allocates its canvases as soon as it is handed the file.
    const auto features = featuresOf(file);
    if (!features || !ax::isSoundImageSize(features->width, features->height))
        return;

    const WebPData data{file.data(), file.size()};
    const std::unique_ptr<WebPAnimDecoder, decltype(&WebPAnimDecoderDelete)> decoder(WebPAnimDecoderNew(&data, nullptr),
                                                                                     WebPAnimDecoderDelete);
    WebPAnimInfo info;
    if (!decoder || !WebPAnimDecoderGetInfo(decoder.get(), &info) ||
        !sink.begin({.width = info.canvas_width,
                     .height = info.canvas_height,
                     .frameCount = info.frame_count,
                     .plays = info.loop_count,
                     .playsWin = true,
                     .background = ax::Color4B(info.bgcolor)}))
        return;

    std::vector<uint8_t> frame(size_t{info.canvas_width} * info.canvas_height * 4);
    uint8_t* canvas = nullptr;
    int64_t startMillis = 0;
    int endMillis = 0;
    while (WebPAnimDecoderHasMoreFrames(decoder.get()) && WebPAnimDecoderGetNext(decoder.get(), &canvas, &endMillis)) {
        // The canvas belongs to the decoder, which composes the next frame from it, so the
        // blanking works on a copy.
        std::copy_n(canvas, frame.size(), frame.begin());
        blankTransparentPixels(frame);
        // The library gives the time at which a frame ends, counted from the start: ends at 100
        // and 250 give delays of 0.1 and 0.15.
        if (!sink.addFrame(frame, static_cast<float>(endMillis - startMillis) / 1000))
            return;
        startMillis = endMillis;
    }
}

bool isWebPData(std::span<const uint8_t> file)
{
    return file.size() >= kMinimumProbedSize && featuresOf(file);
}

bool isAnimatedWebP(std::span<const uint8_t> file)
{
    // The dereference relies on isWebPData having just parsed the same bytes.
    return isWebPData(file) && featuresOf(file)->has_animation;
}
