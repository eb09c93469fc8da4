/*
 * Turns PNG, JPEG and WebP bytes into RGBA8 pixels, and such pixels into PNG or JPEG bytes. Each
 * decoder reads the size from the header, has `allocate` check it and make the buffer, and only
 * then decodes into that buffer. For JPEG the work is split in two: inner functions make the
 * library calls and may be left by a jump, while their callers own the buffers and codec state and
 * release them on both outcomes.
 */
#include "platform/engine/render/ImageCodecs.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

#include <jerror.h>
#include <png.h>
#include <webp/decode.h>

namespace ax {
namespace {

// Counted in pixels: 128 << 20 of them take 512 MiB at four bytes each. Both sides may be within
// `kMaxSide` and still exceed this: 65535 by 2048 passes, 65535 by 2049 does not.
constexpr int64_t kMaxPixelCount = 128 << 20;

// Takes 64-bit sizes so that a header's unsigned 32-bit values are checked before they are
// narrowed to int.
bool allocate(Image::Pixels& pixels, int64_t width, int64_t height)
{
    if (!isSoundImageSize(width, height))
        return false;
    pixels = {static_cast<int>(width), static_cast<int>(height), std::vector<uint8_t>(width * height * 4)};
    return true;
}

/// libjpeg reports a fault by a call that must not return; this makes it a jump to `resume`.
struct JpegErrors : jpeg_error_mgr
{
    JpegErrors()
    {
        // This fills in the whole table of handlers, so it must come before the two that are
        // replaced below.
        jpeg_std_error(this);
        error_exit = [](j_common_ptr codec) { std::longjmp(static_cast<JpegErrors*>(codec->err)->resume, 1); };
        // A file that is cut short is only a warning to the library, which would fill the rest with grey.
        emit_message = [](j_common_ptr codec, int level) {
            // Negative levels are warnings. Other warnings and trace messages are dropped without
            // output.
            if (level < 0 && codec->err->msg_code == JWRN_JPEG_EOF)
                codec->err->error_exit(codec);
        };
    }

    std::jmp_buf resume;
};

// The jump skips destructors, so all that has one belongs to the callers of these two.

bool readJpeg(jpeg_decompress_struct& codec, JpegErrors& errors, std::span<const uint8_t> file, Image::Pixels& pixels)
{
    // setjmp returns 0 at first and 1 after a fault, so any failing call below ends up here. It
    // must come before the first library call, or the jump would have no valid target.
    if (setjmp(errors.resume))
        return false;
    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, file.data(), file.size());
    jpeg_read_header(&codec, TRUE);
    if (!allocate(pixels, codec.image_width, codec.image_height))
        return false;
    // Must follow the header, which sets a default colour space, and precede the start of
    // decoding. The library then expands grey and colour files alike to four channels.
    codec.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&codec);
    while (codec.output_scanline < codec.output_height) {
        // The library advances `output_scanline` by the rows it has read, which picks the next row
        // here and ends the loop.
        JSAMPROW row = &pixels.rgba[size_t{codec.output_scanline} * pixels.width * 4];
        jpeg_read_scanlines(&codec, &row, 1);
    }
    return true;
}

bool writeJpeg(jpeg_compress_struct& codec, JpegErrors& errors, const Image::Pixels& pixels, int quality,
               unsigned char*& bytes, unsigned long& size)
{
    if (setjmp(errors.resume))
        return false;
    jpeg_create_compress(&codec);
    jpeg_mem_dest(&codec, &bytes, &size);
    codec.image_width = pixels.width;
    codec.image_height = pixels.height;
    codec.input_components = 4;
    // The defaults set next depend on the input colour space, so this has to be known first.
    codec.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, quality, TRUE);
    jpeg_start_compress(&codec, TRUE);
    while (codec.next_scanline < codec.image_height) {
        // The library's row type is not const, but compression only reads the rows.
        auto row = const_cast<JSAMPROW>(&pixels.rgba[size_t{codec.next_scanline} * pixels.width * 4]);
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    return true;
}

} // namespace

bool isSoundImageSize(int64_t width, int64_t height)
{
    return width > 0 && height > 0 && width <= Image::kMaxSide && height <= Image::kMaxSide &&
           width * height <= kMaxPixelCount;
}

std::optional<Image::Pixels> decodePng(std::span<const uint8_t> file)
{
    png_image png{.version = PNG_IMAGE_VERSION};
    Image::Pixels pixels;
    bool decoded =
        png_image_begin_read_from_memory(&png, file.data(), file.size()) && allocate(pixels, png.width, png.height);
    // Opening the file sets `format` to the file's own, so the wanted one is set afterwards.
    png.format = PNG_FORMAT_RGBA;
    // Makes 16-bit files that lack gamma information count as sRGB; they would otherwise be taken
    // as linear and come out brighter.
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    decoded = decoded && png_image_finish_read(&png, nullptr, pixels.rgba.data(), 0, nullptr);
    // Frees the reader's state when the size was refused and the finishing call never ran.
    png_image_free(&png);
    return decoded ? std::optional(std::move(pixels)) : std::nullopt;
}

std::optional<Image::Pixels> decodeJpeg(std::span<const uint8_t> file)
{
    JpegErrors errors;
    // The other members start as zero, so destroying the codec works even if creating it failed.
    jpeg_decompress_struct codec{.err = &errors};
    Image::Pixels pixels;
    const bool decoded = readJpeg(codec, errors, file, pixels);
    jpeg_destroy_decompress(&codec);
    return decoded ? std::optional(std::move(pixels)) : std::nullopt;
}

std::optional<Image::Pixels> decodeWebp(std::span<const uint8_t> file)
{
    int width = 0;
    int height = 0;
    Image::Pixels pixels;
    const bool decoded =
        WebPGetInfo(file.data(), file.size(), &width, &height) && allocate(pixels, width, height) &&
        WebPDecodeRGBAInto(file.data(), file.size(), pixels.rgba.data(), pixels.rgba.size(), width * 4);
    return decoded ? std::optional(std::move(pixels)) : std::nullopt;
}

Data encodePng(const Image::Pixels& pixels)
{
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(pixels.width),
                  .height = static_cast<png_uint_32>(pixels.height),
                  .format = PNG_FORMAT_RGBA};
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    // The buffer has the largest size the PNG can take; writing then sets `size` to the bytes
    // used, and only those are returned.
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, pixels.rgba.data(), 0, nullptr))
        return {};
    return Data(std::span<const uint8_t>(bytes).first(size));
}

Data encodeJpeg(const Image::Pixels& pixels, int quality)
{
    JpegErrors errors;
    jpeg_compress_struct codec{.err = &errors};
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    Data file;
    if (writeJpeg(codec, errors, pixels, quality, bytes, size))
        file = Data(std::span<const uint8_t>(bytes, size));
    jpeg_destroy_compress(&codec);
    // The library allocates this buffer with malloc, so it has to be released with free.
    std::free(bytes);
    return file;
}

} // namespace ax
