/*
 * Encodes WebP, GIF and DDS pictures from RGBA pixels and prints them to the standard output. All
 * output goes through printBytes, whether a library hands over a whole buffer, calls back with
 * pieces, or the bytes are put together here. For libraries that write to a path, temporaryPath
 * makes the file and printAndRemove copies it out and deletes it, so a caller of the first must
 * end with the second.
 */
#include "platform/desktop/helper/PictureWriters.h"

#include <gif_lib.h>
#include <glib.h>
#include <glib/gstdio.h>
#include <webp/encode.h>

#include <array>
#include <cstdio>
#include <string>

#include <unistd.h>

namespace {

constexpr float kWebpQuality = 90;
constexpr int kGifColours = 256;

// giflib takes a count other than the given size for a failed write, so 0 makes the EGif call that
// led here fail.
int printGif(GifFileType*, const GifByteType* bytes, int size)
{
    return printBytes({reinterpret_cast<const char*>(bytes), static_cast<size_t>(size)}) ? size : 0;
}

// Appends the lowest byte first, whatever the byte order of the machine: 124 becomes 7C 00 00 00.
void putWord(std::string& bytes, uint32_t word)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes += static_cast<char>(word >> shift);
}

} // namespace

bool printBytes(std::string_view bytes)
{
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size();
}

std::string temporaryPath(const char* pattern)
{
    gchar* path = nullptr;
    const int descriptor = g_file_open_tmp(pattern, &path, nullptr);
    if (descriptor < 0)
        return {};
    close(descriptor);
    std::string name(path);
    g_free(path);
    return name;
}

bool printAndRemove(const std::string& path, bool written)
{
    gchar* bytes = nullptr;
    gsize size = 0;
    // The chain stops at the first failure, and bytes may then still be null, which g_free
    // accepts.
    written = written && g_file_get_contents(path.c_str(), &bytes, &size, nullptr) && printBytes({bytes, size});
    g_free(bytes);
    g_unlink(path.c_str());
    return written;
}

bool writeWebp(const RgbaPicture& picture)
{
    uint8_t* encoded = nullptr;
    const size_t size =
        WebPEncodeRGBA(picture.bytes.data(), picture.width, picture.height, picture.width * 4, kWebpQuality, &encoded);
    const bool printed = size > 0 && printBytes({reinterpret_cast<const char*>(encoded), size});
    WebPFree(encoded);
    return printed;
}

bool writeGif(const RgbaPicture& picture)
{
    const size_t count = static_cast<size_t>(picture.width) * picture.height;
    // The quantizer wants a plane for each colour: pixel 3 takes its red from byte 12, and its
    // alpha at byte 15 is left out.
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
    // Takes all 256 entries, not the number left in colours, because giflib accepts only powers of
    // two here.
    ColorMapObject* map = GifMakeMapObject(kGifColours, palette.data());
    bool written = map && EGifPutScreenDesc(gif, picture.width, picture.height, 8, 0, map) == GIF_OK &&
                   EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, false, nullptr) == GIF_OK;
    for (int y = 0; written && y < picture.height; ++y)
        written = EGifPutLine(gif, &indices[static_cast<size_t>(y) * picture.width], picture.width) == GIF_OK;
    GifFreeMapObject(map);
    // Closing stands first in the condition so that it also happens after a failed line.
    return EGifCloseFile(gif, &error) == GIF_OK && written;
}

// After the four letters the header must fill 124 bytes: 7 words, 11 reserved, 8 of pixel format
// and 5 of caps make 31 words of 4 bytes.
bool writeDds(const RgbaPicture& picture)
{
    constexpr uint32_t kHeaderSize = 124;
    constexpr uint32_t kFormatSize = 32;
    constexpr uint32_t kCapsHeightWidthPitchFormat = 0x100F;
    constexpr uint32_t kRgbWithAlpha = 0x41;
    constexpr uint32_t kTexture = 0x1000;
    constexpr size_t kReservedWords = 11;
    constexpr size_t kCapsWordsAfterFirst = 4;
    std::string bytes = "DDS ";
    for (const uint32_t word : {kHeaderSize, kCapsHeightWidthPitchFormat, uint32_t(picture.height),
                                uint32_t(picture.width), uint32_t(picture.width) * 4, 0u, 0u})
        putWord(bytes, word);
    bytes.append(kReservedWords * 4, '\0');
    // The pixel format: 32 bits of blue, green, red and alpha, from the lowest byte up.
    for (const uint32_t word :
         {kFormatSize, kRgbWithAlpha, 0u, 32u, 0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u, kTexture})
        putWord(bytes, word);
    bytes.append(kCapsWordsAfterFirst * 4, '\0');
    for (size_t at = 0; at < picture.bytes.size(); at += 4) {
        const uint8_t* rgba = &picture.bytes[at];
        bytes += {static_cast<char>(rgba[2]), static_cast<char>(rgba[1]), static_cast<char>(rgba[0]),
                  static_cast<char>(rgba[3])};
    }
    return printBytes(bytes);
}
