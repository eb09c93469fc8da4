#pragma once

// Writers of the picture formats that GdkPixbuf does not write itself. Each prints the file to the standard output
// and tells whether it could.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Rows from the top, four bytes to a pixel in the order red, green, blue, alpha.
struct RgbaPicture
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> bytes;

    const uint8_t* pixel(int x, int y) const { return &bytes[(static_cast<size_t>(y) * width + x) * 4]; }
};

bool printBytes(std::string_view bytes);
/// The path of a new empty file for a library that writes only files, such as "zelomar-XXXXXX.dng"; empty when there
/// can be none.
std::string temporaryPath(const char* pattern);
/// Prints the file when it was written, and removes it in any case.
bool printAndRemove(const std::string& path, bool written);

bool writeWebp(const RgbaPicture& picture);
/// With a palette of the picture's own colours, which has no place for alpha.
bool writeGif(const RgbaPicture& picture);
/// A DirectDraw surface, uncompressed, with alpha.
bool writeDds(const RgbaPicture& picture);
/// A digital negative of pixels that are already demosaiced.
bool writeDng(const RgbaPicture& picture);
bool writeHeif(const RgbaPicture& picture);
bool writeJpegXr(const RgbaPicture& picture);
