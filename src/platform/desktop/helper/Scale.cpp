/*
 * Loads a picture, scales it if a size is given, and prints it in the format asked for.
 * writePicture first looks among the formats that GdkPixbuf saves itself, then in a table of
 * writers that take plain RGBA pixels from rgbaOf.
 */
#include "platform/desktop/helper/Commands.h"
#include "platform/desktop/helper/PictureWriters.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <string_view>

namespace {

/// What GdkPixbuf writes itself.
constexpr const char* kPixbufFormats[] = {"jpeg", "png", "bmp", "ico", "tiff"};

struct Writer
{
    std::string_view format;
    bool (*write)(const RgbaPicture& picture);
};

constexpr Writer kWriters[] = {
    {"webp", writeWebp}, {"gif", writeGif},   {"dds", writeDds},
    {"dng", writeDng},   {"heif", writeHeif}, {"wmp", writeJpegXr},
};

gboolean printChunk(const gchar* bytes, gsize size, GError**, gpointer)
{
    return printBytes({bytes, size});
}

// Brings pictures with three or four channels to one layout without padding, which the writers
// rely on; those without alpha become opaque.
RgbaPicture rgbaOf(GdkPixbuf* picture)
{
    RgbaPicture rgba{gdk_pixbuf_get_width(picture), gdk_pixbuf_get_height(picture), {}};
    const int channels = gdk_pixbuf_get_n_channels(picture);
    const int stride = gdk_pixbuf_get_rowstride(picture);
    const guchar* pixels = gdk_pixbuf_read_pixels(picture);
    rgba.bytes.reserve(static_cast<size_t>(rgba.width) * rgba.height * 4);
    for (int y = 0; y < rgba.height; ++y) {
        for (int x = 0; x < rgba.width; ++x) {
            // Rows are found by the stride, since GdkPixbuf may pad them: at 3 channels and a
            // stride of 12, pixel 1 of row 2 starts at 27.
            const guchar* source = pixels + static_cast<ptrdiff_t>(y) * stride + x * channels;
            rgba.bytes.insert(rgba.bytes.end(),
                              {source[0], source[1], source[2], channels == 4 ? source[3] : guchar{0xFF}});
        }
    }
    return rgba;
}

bool writePicture(GdkPixbuf* picture, std::string_view format)
{
    for (const char* own : kPixbufFormats) {
        if (format == own)
            return gdk_pixbuf_save_to_callback(picture, printChunk, nullptr, own, nullptr, nullptr);
    }
    for (const Writer& writer : kWriters) {
        if (format == writer.format)
            return writer.write(rgbaOf(picture));
    }
    // Raw is what a camera writes of its own sensor; nothing writes it from a picture.
    return false;
}

} // namespace

bool scalePicture(const char* path, const char* format, int width, int height)
{
    GdkPixbuf* picture = gdk_pixbuf_new_from_file(path, nullptr);
    // If either size is zero or less, the picture keeps its own. Otherwise it is stretched to
    // exactly this size, whatever its proportions.
    if (picture && width > 0 && height > 0)
        picture = gdk_pixbuf_scale_simple(picture, width, height, GDK_INTERP_BILINEAR);
    return picture && writePicture(picture, format);
}
