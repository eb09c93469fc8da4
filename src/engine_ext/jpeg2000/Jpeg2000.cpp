/*
 * Recognises JPEG 2000 data by its first bytes and decodes it from memory with OpenJPEG into 8-bit
 * RGBA pixels. The signature picks the codec, the library's steps run in their required order, and
 * the samples are then copied into components of our own. Those are converted to sRGB where the
 * picture calls for it and finally reduced to bytes. A failure at a decoding step is logged and
 * comes out as an empty result.
 */
#include "engine_ext/jpeg2000/Jpeg2000.h"

#include "engine_ext/jpeg2000/Jpeg2000Colors.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/render/ImageCodecs.h"

#include <openjpeg.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace ax {
namespace {

using namespace jpeg2000;
using namespace std::string_view_literals;

// As long as the longest signature below; shorter data is turned away before any comparison.
constexpr size_t kMinimumSize = 12;
// The `sv` suffix keeps the zero bytes at the start, where an ordinary C string would already end.
constexpr auto kJp2Signature = "\0\0\0\x0CjP  \r\n\x87\n"sv;
constexpr auto kShortJp2Signature = "\r\n\x87\n"sv;
constexpr auto kCodestreamSignature = "\xFF\x4F\xFF\x51"sv;
constexpr size_t kStreamBufferSize = size_t{1} << 20;
/// Of all components together; each takes four bytes.
constexpr int64_t kMaxSamples = int64_t{128} << 20;

using Stream = std::unique_ptr<opj_stream_t, decltype(&opj_stream_destroy)>;
using Codec = std::unique_ptr<opj_codec_t, decltype(&opj_destroy_codec)>;
using Picture = std::unique_ptr<opj_image_t, decltype(&opj_image_destroy)>;

// The file as OpenJPEG's stream callbacks see it. The offset never passes the end of the bytes,
// because reading takes no more than is left and seeking checks its target; the subtraction in
// read relies on that.
struct MemorySource
{
    std::span<const uint8_t> bytes;
    size_t offset = 0;

    static OPJ_SIZE_T read(void* destination, OPJ_SIZE_T wanted, void* data)
    {
        auto& source = *static_cast<MemorySource*>(data);
        const size_t count = std::min(wanted, source.bytes.size() - source.offset);
        // OpenJPEG would take 0 for "try again", for ever.
        if (count == 0)
            return OPJ_SIZE_T(-1);
        std::memcpy(destination, &source.bytes[source.offset], count);
        source.offset += count;
        return count;
    }

    static OPJ_BOOL seek(OPJ_OFF_T position, void* data)
    {
        auto& source = *static_cast<MemorySource*>(data);
        // The end itself is a valid position; a read from there then reports the end of the data.
        if (position < 0 || static_cast<size_t>(position) > source.bytes.size())
            return OPJ_FALSE;
        source.offset = static_cast<size_t>(position);
        return OPJ_TRUE;
    }

    static OPJ_OFF_T skip(OPJ_OFF_T distance, void* data)
    {
        // A negative distance wraps round and the sum wraps back: offset 10 and distance -4 give
        // 6. From offset 2 the same distance would land before the start, which seek refuses,
        // leaving the offset as it was.
        const size_t position = static_cast<MemorySource*>(data)->offset + static_cast<size_t>(distance);
        return seek(static_cast<OPJ_OFF_T>(position), data) ? distance : -1;
    }
};

Stream openStream(MemorySource& source)
{
    Stream stream(opj_stream_create(kStreamBufferSize, OPJ_TRUE), opj_stream_destroy);
    if (stream) {
        // The stream keeps only a pointer to the source, so the source has to outlive it. There is
        // no function to free it, as it belongs to the caller.
        opj_stream_set_user_data(stream.get(), &source, nullptr);
        opj_stream_set_user_data_length(stream.get(), source.bytes.size());
        opj_stream_set_read_function(stream.get(), MemorySource::read);
        opj_stream_set_skip_function(stream.get(), MemorySource::skip);
        opj_stream_set_seek_function(stream.get(), MemorySource::seek);
    }
    return stream;
}

/// The library ends its messages in a line break of their own.
std::string_view lineOf(const char* message)
{
    std::string_view text = message;
    while (text.ends_with('\n'))
        text.remove_suffix(1);
    return text;
}

void listenToLibrary(opj_codec_t* codec)
{
    opj_set_info_handler(
        codec, [](const char* message, void*) { logInfo("[INFO] {}", lineOf(message)); }, nullptr);
    opj_set_warning_handler(
        codec, [](const char* message, void*) { logWarning("[WARNING] {}", lineOf(message)); }, nullptr);
    opj_set_error_handler(
        codec, [](const char* message, void*) { logWarning("[ERROR] {}", lineOf(message)); }, nullptr);
}

bool fitsInMemory(const opj_image_t& picture)
{
    const int64_t width = picture.x1 - picture.x0;
    const int64_t height = picture.y1 - picture.y0;
    // Counts each component at full size, so subsampled pictures are overestimated. The limit is
    // 134,217,728 samples, or 512 MiB: 4096 x 4096 with four components makes 67,108,864 and is
    // within it, while 8192 x 8192 with three makes 201,326,592 and is not.
    return isSoundImageSize(width, height) && width * height * picture.numcomps <= kMaxSamples;
}

Picture failure(std::string_view message)
{
    logWarning("ERROR -> {}", message);
    return {nullptr, opj_image_destroy};
}

Picture readPicture(std::span<const uint8_t> file, OPJ_CODEC_FORMAT format)
{
    // Declared before the stream so that it is destroyed after it.
    MemorySource source{file};
    const Stream stream = openStream(source);
    if (!stream)
        return failure("failed to create the stream from the buffer");
    const Codec codec(opj_create_decompress(format), opj_destroy_codec);
    if (!codec)
        return failure("opj_decompress: failed to setup the decoder");
    listenToLibrary(codec.get());
    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);
    if (!opj_setup_decoder(codec.get(), &parameters))
        return failure("opj_decompress: failed to setup the decoder");

    opj_image_t* image = nullptr;
    const bool hasHeader = opj_read_header(stream.get(), codec.get(), &image);
    // Takes ownership before the result is checked, so an image that was allocated for a header
    // that then failed is still released.
    Picture picture(image, opj_image_destroy);
    if (!hasHeader)
        return failure("opj_decompress: failed to read the header");
    // Decoding would allocate all the samples that the header claims.
    if (!fitsInMemory(*picture))
        return failure("opj_decompress: failed to decode image!");
    // Four zeros select the whole picture.
    if (!opj_set_decode_area(codec.get(), picture.get(), 0, 0, 0, 0))
        return failure("opj_decompress: failed to set the decoded area");
    if (!opj_decode(codec.get(), stream.get(), picture.get()) || !opj_end_decompress(codec.get(), stream.get()))
        return failure("opj_decompress: failed to decode image!");
    return picture;
}

/// Empty when one of them is unusable.
Components componentsOf(const opj_image_t& picture)
{
    Components components;
    for (const opj_image_comp_t& each : std::span(picture.comps, picture.numcomps)) {
        // One bad component voids the picture instead of being left out, because later steps tell
        // components apart by their position.
        if (!each.data || each.prec < 1 || each.prec > 31)
            return {};
        // The samples are copied, so the colour conversions can replace them without touching
        // memory that the library owns. Widening the width first keeps the product from
        // overflowing 32 bits.
        components.push_back({.width = each.w,
                              .height = each.h,
                              .stepX = each.dx,
                              .stepY = each.dy,
                              .precision = each.prec,
                              .isSigned = each.sgnd != 0,
                              .samples = {each.data, each.data + size_t{each.w} * each.h}});
    }
    return components;
}

OPJ_COLOR_SPACE guessColorSpace(const Components& components, OPJ_COLOR_SPACE declared)
{
    // Three components whose second is subsampled horizontally, such as steps of 1, 2 and 2, count
    // as luma and chroma whatever the file declares. One or two components count as grey, which
    // needs no conversion.
    if (components.size() == 3 && components[0].stepX == components[0].stepY && components[1].stepX != 1)
        return OPJ_CLRSPC_SYCC;
    return components.size() <= 2 ? OPJ_CLRSPC_GRAY : declared;
}

void convertToSrgb(Components& components, const opj_image_t& picture)
{
    const OPJ_COLOR_SPACE space = guessColorSpace(components, picture.color_space);
    if (space == OPJ_CLRSPC_SYCC)
        convertSycc(components, picture.x0 % 2 == 1, picture.y0 % 2 == 1);
    else if (space == OPJ_CLRSPC_EYCC)
        convertEsycc(components);
    else if (space == OPJ_CLRSPC_CMYK)
        convertCmyk(components);

    // Runs after the conversion above, so a profile meets components that may already be red,
    // green and blue. A buffer with a length of zero is no profile but holds the Lab parameters.
    if (picture.icc_profile_len > 0) {
        applyIccProfile(components, {picture.icc_profile_buf, picture.icc_profile_len});
    } else if (picture.icc_profile_buf) {
        LabSpecification specification;
        std::memcpy(&specification, picture.icc_profile_buf, sizeof specification);
        convertLab(components, specification);
    }
}

uint8_t byteAt(const Component& component, size_t index)
{
    int64_t value = component.unsignedAt(index);
    // Needs a precision of at least 8, or the unsigned difference would wrap. The last bit shifted
    // out rounds the result: at 12 bits, 1000 becomes 62 plus 1, so 63. Rounding can lift the
    // highest values to 256, which the clamp brings back to 255.
    if (const unsigned surplus = component.precision - 8; surplus > 0)
        value = (value >> surplus) + (value >> (surplus - 1)) % 2;
    return static_cast<uint8_t>(std::clamp<int64_t>(value, 0, 255));
}

/// Red, green and blue, or the first component alone as grey.
std::vector<const Component*> shownComponents(const Components& components)
{
    // A fourth component is ignored here. The pointers lead into the given components, which must
    // not change while they are in use.
    if (shareFormat(components, 3))
        return {&components[0], &components[1], &components[2]};
    if (components.size() >= 2)
        logWarning("imagetobmp: only first component of {} is used.", components.size());
    return {&components[0], &components[0], &components[0]};
}

std::optional<Image::Pixels> toPixels(const Components& components)
{
    const Component& first = components[0];
    // Checked after the colour conversion, which can raise the depth: 4-bit CMYK arrives here with
    // 8 bits and passes.
    if (first.precision < 8) {
        logWarning("imagetobmp: Unsupported precision: {}", first.precision);
        return std::nullopt;
    }
    const std::vector<const Component*> channels = shownComponents(components);
    // Grey repeats one pointer three times; comparing them keeps the message below from appearing
    // three times.
    const size_t distinct = channels[0] == channels[1] ? 1 : 3;
    for (size_t channel = 0; channel < distinct; ++channel) {
        if (channels[channel]->precision > 8)
            logInfo("BMP CONVERSION: Truncating component {} from {} bits to 8 bits", channel,
                    channels[channel]->precision);
    }
    // Filling with 255 sets the alpha, as the loop writes only the first three of each four bytes:
    // the green of pixel 2 goes to byte 9, and byte 11 stays 255.
    Image::Pixels pixels{static_cast<int>(first.width), static_cast<int>(first.height),
                         std::vector<uint8_t>(4 * first.samples.size(), 255)};
    for (size_t index = 0; index < first.samples.size(); ++index) {
        for (size_t channel = 0; channel < 3; ++channel)
            pixels.rgba[4 * index + channel] = byteAt(*channels[channel], index);
    }
    return pixels;
}

} // namespace

Jpeg2000Kind probeJpeg2000(std::span<const uint8_t> file)
{
    const std::string_view text(reinterpret_cast<const char*>(file.data()), file.size());
    if (text.size() < kMinimumSize)
        return Jpeg2000Kind::None;
    if (text.starts_with(kJp2Signature) || text.starts_with(kShortJp2Signature))
        return Jpeg2000Kind::Jp2;
    return text.starts_with(kCodestreamSignature) ? Jpeg2000Kind::Codestream : Jpeg2000Kind::None;
}

std::optional<Image::Pixels> decodeJpeg2000ToBmp(std::span<const uint8_t> file)
{
    const Jpeg2000Kind kind = probeJpeg2000(file);
    if (kind == Jpeg2000Kind::None)
        return std::nullopt;
    // Copying the samples and building the pixels can run out of memory; that counts as a picture
    // that can't be decoded.
    try {
        const Picture picture = readPicture(file, kind == Jpeg2000Kind::Jp2 ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K);
        Components components = picture ? componentsOf(*picture) : Components();
        if (components.empty())
            return std::nullopt;
        convertToSrgb(components, *picture);
        return toPixels(components);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

} // namespace ax
