#include "platform/desktop/helper/Commands.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gif_lib.h>
#include <glib/gstdio.h>
#include <tiffio.h>
#include <webp/encode.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace {

/// Not among libtiff's names.
constexpr uint16_t kPhotometricLinearRaw = 34892;
/// What GdkPixbuf writes itself.
constexpr const char* kPixbufFormats[] = {"jpeg", "png", "bmp", "ico", "tiff"};
constexpr float kWebpQuality = 90;
constexpr int kGifColours = 256;

bool print(std::string_view bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
}

gboolean printChunk(const gchar* bytes, gsize size, GError**, gpointer)
{
    return print({bytes, size});
}

/// Rows from the top, four bytes to a pixel, whether or not the picture has alpha.
struct Rgba
{
    int width;
    int height;
    std::vector<uint8_t> bytes;

    const uint8_t* pixel(int x, int y) const { return &bytes[(static_cast<size_t>(y) * width + x) * 4]; }
};

Rgba rgbaOf(GdkPixbuf* picture)
{
    Rgba rgba{gdk_pixbuf_get_width(picture), gdk_pixbuf_get_height(picture), {}};
    const int channels = gdk_pixbuf_get_n_channels(picture);
    const int stride = gdk_pixbuf_get_rowstride(picture);
    const guchar* pixels = gdk_pixbuf_read_pixels(picture);
    rgba.bytes.reserve(static_cast<size_t>(rgba.width) * rgba.height * 4);
    for (int y = 0; y < rgba.height; ++y) {
        for (int x = 0; x < rgba.width; ++x) {
            const guchar* source = pixels + static_cast<ptrdiff_t>(y) * stride + x * channels;
            rgba.bytes.insert(rgba.bytes.end(),
                              {source[0], source[1], source[2], channels == 4 ? source[3] : guchar{0xFF}});
        }
    }
    return rgba;
}

bool writeWebp(const Rgba& picture)
{
    uint8_t* encoded = nullptr;
    const size_t size =
        WebPEncodeRGBA(picture.bytes.data(), picture.width, picture.height, picture.width * 4, kWebpQuality, &encoded);
    const bool printed = size > 0 && print({reinterpret_cast<const char*>(encoded), size});
    WebPFree(encoded);
    return printed;
}

int printGif(GifFileType*, const GifByteType* bytes, int size)
{
    return print({reinterpret_cast<const char*>(bytes), static_cast<size_t>(size)}) ? size : 0;
}

/// A palette of the picture's own colours. Alpha has no place in it.
bool writeGif(const Rgba& picture)
{
    const size_t count = static_cast<size_t>(picture.width) * picture.height;
    std::vector<GifByteType> red(count), green(count), blue(count), indices(count);
    for (size_t i = 0; i < count; ++i) {
        red[i] = picture.bytes[i * 4];
        green[i] = picture.bytes[i * 4 + 1];
        blue[i] = picture.bytes[i * 4 + 2];
    }
    int colours = kGifColours;
    std::array<GifColorType, kGifColours> palette{};
    if (GifQuantizeBuffer(picture.width, picture.height, &colours, red.data(), green.data(), blue.data(),
                          indices.data(), palette.data()) != GIF_OK)
        return false;

    int error = 0;
    GifFileType* gif = EGifOpen(nullptr, printGif, &error);
    if (!gif)
        return false;
    ColorMapObject* map = GifMakeMapObject(kGifColours, palette.data());
    bool written = map && EGifPutScreenDesc(gif, picture.width, picture.height, 8, 0, map) == GIF_OK &&
                   EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr) == GIF_OK;
    for (int y = 0; written && y < picture.height; ++y)
        written = EGifPutLine(gif, &indices[static_cast<size_t>(y) * picture.width], picture.width) == GIF_OK;
    GifFreeMapObject(map);
    return EGifCloseFile(gif, &error) == GIF_OK && written;
}

void putWord(std::string& bytes, uint32_t word)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(word >> shift);
}

/// Uncompressed, 32 bits to a pixel in the order blue, green, red, alpha.
bool writeDds(const Rgba& picture)
{
    constexpr uint32_t kHeaderSize = 124;
    constexpr uint32_t kFormatSize = 32;
    constexpr uint32_t kCapsHeightWidthPitchFormat = 0x100F;
    constexpr uint32_t kRgbWithAlpha = 0x41;
    constexpr uint32_t kTexture = 0x1000;
    std::string bytes = "DDS ";
    for (const uint32_t word : {kHeaderSize, kCapsHeightWidthPitchFormat, uint32_t(picture.height),
                                uint32_t(picture.width), uint32_t(picture.width) * 4, 0u, 0u})
        putWord(bytes, word);
    bytes.append(11 * 4, '\0');
    for (const uint32_t word :
         {kFormatSize, kRgbWithAlpha, 0u, 32u, 0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u, kTexture})
        putWord(bytes, word);
    bytes.append(4 * 4, '\0');
    for (size_t at = 0; at < picture.bytes.size(); at += 4) {
        const uint8_t* rgba = &picture.bytes[at];
        bytes += {static_cast<char>(rgba[2]), static_cast<char>(rgba[1]), static_cast<char>(rgba[0]),
                  static_cast<char>(rgba[3])};
    }
    return print(bytes);
}

/// A digital negative of pixels that are already demosaiced: linear raw RGB, with the identity as its colour matrix.
bool writeDng(const Rgba& picture)
{
    gchar* path = nullptr;
    const int descriptor = g_file_open_tmp("zelomar-XXXXXX.dng", &path, nullptr);
    if (descriptor < 0)
        return false;
    close(descriptor);
    TIFF* file = TIFFOpen(path, "w");
    bool written = file != nullptr;
    if (file) {
        static const uint8_t kVersion[] = {1, 4, 0, 0};
        static const float kIdentity[] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        TIFFSetField(file, TIFFTAG_SUBFILETYPE, 0);
        TIFFSetField(file, TIFFTAG_IMAGEWIDTH, picture.width);
        TIFFSetField(file, TIFFTAG_IMAGELENGTH, picture.height);
        TIFFSetField(file, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(file, TIFFTAG_SAMPLESPERPIXEL, 3);
        TIFFSetField(file, TIFFTAG_PHOTOMETRIC, kPhotometricLinearRaw);
        TIFFSetField(file, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(file, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
        TIFFSetField(file, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
        TIFFSetField(file, TIFFTAG_ROWSPERSTRIP, picture.height);
        TIFFSetField(file, TIFFTAG_DNGVERSION, kVersion);
        TIFFSetField(file, TIFFTAG_UNIQUECAMERAMODEL, "Zelomar Mahjong");
        TIFFSetField(file, TIFFTAG_COLORMATRIX1, 9, kIdentity);
        std::vector<uint8_t> row(static_cast<size_t>(picture.width) * 3);
        for (int y = 0; written && y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x)
                std::memcpy(&row[static_cast<size_t>(x) * 3], picture.pixel(x, y), 3);
            written = TIFFWriteScanline(file, row.data(), y, 0) == 1;
        }
        TIFFClose(file);
    }
    gchar* bytes = nullptr;
    gsize size = 0;
    written = written && g_file_get_contents(path, &bytes, &size, nullptr) && print({bytes, size});
    g_free(bytes);
    g_unlink(path);
    g_free(path);
    return written;
}

bool writePicture(GdkPixbuf* picture, std::string_view format)
{
    for (const char* own : kPixbufFormats) {
        if (format == own)
            return gdk_pixbuf_save_to_callback(picture, printChunk, nullptr, own, nullptr, nullptr);
    }
    if (format == "webp")
        return writeWebp(rgbaOf(picture));
    if (format == "gif")
        return writeGif(rgbaOf(picture));
    if (format == "dds")
        return writeDds(rgbaOf(picture));
    if (format == "dng")
        return writeDng(rgbaOf(picture));
    // No library on this system writes JPEG XR, HEIF or a camera's raw format.
    return false;
}

} // namespace

bool scalePicture(const char* path, const char* format, int width, int height)
{
    GdkPixbuf* picture = gdk_pixbuf_new_from_file(path, nullptr);
    if (picture && width > 0 && height > 0)
        picture = gdk_pixbuf_scale_simple(picture, width, height, GDK_INTERP_BILINEAR);
    return picture && writePicture(picture, format);
}
