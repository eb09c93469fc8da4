// The formats of cameras and photo libraries.

#include "platform/desktop/helper/PictureWriters.h"

#include <libheif/heif.h>
#include <tiffio.h>

#include <cstring>

namespace {

/// Not among libtiff's names.
constexpr uint16_t kPhotometricLinearRaw = 34892;
constexpr int kHeifQuality = 90;
constexpr int kHeifBitsPerPixel = 32;

// Receives the encoded file from heif_context_write. An error returned here comes back as the
// result of that call, and so turns a failed print into a false from writeHeif.
heif_error printHeif(heif_context*, const void* data, size_t size, void*)
{
    const bool printed = printBytes({static_cast<const char*>(data), size});
    return {printed ? heif_error_Ok : heif_error_Encoding_error, heif_suberror_Unspecified, ""};
}

// Adds the encoded picture to the context and prints nothing yet; writeHeif does that afterwards.
// The context and the encoder stay with the caller, and only the image is released here.
bool encodeHeif(heif_context* context, heif_encoder* encoder, const RgbaPicture& picture)
{
    heif_image* image = nullptr;
    if (heif_image_create(picture.width, picture.height, heif_colorspace_RGB, heif_chroma_interleaved_RGBA, &image)
            .code != heif_error_Ok)
        return false;
    bool encoded =
        heif_image_add_plane(image, heif_channel_interleaved, picture.width, picture.height, kHeifBitsPerPixel).code ==
        heif_error_Ok;
    int stride = 0;
    uint8_t* rows = encoded ? heif_image_get_plane(image, heif_channel_interleaved, &stride) : nullptr;
    // libheif may pad its rows, so they are copied one at a time. With a width of 3 and a stride
    // of 16, row 2 goes from offset 24 of the picture to offset 32 of the plane.
    for (int y = 0; rows && y < picture.height; ++y)
        std::memcpy(rows + static_cast<ptrdiff_t>(y) * stride, picture.pixel(0, y), size_t(picture.width) * 4);
    encoded = rows && heif_encoder_set_lossy_quality(encoder, kHeifQuality).code == heif_error_Ok &&
              heif_context_encode_image(context, image, encoder, nullptr, nullptr).code == heif_error_Ok;
    heif_image_release(image);
    return encoded;
}

} // namespace

// Writes through libtiff, as a DNG is a TIFF file with tags of its own. Alpha is left out: three
// samples of 8 bits make rows of width * 3 bytes.
bool writeDng(const RgbaPicture& picture)
{
    const std::string path = temporaryPath("zelomar-XXXXXX.dng");
    if (path.empty())
        return false;
    TIFF* file = TIFFOpen(path.c_str(), "w");
    bool written = file != nullptr;
    if (file) {
        // Linear raw RGB, with the identity as its colour matrix.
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
        // One strip holds the whole picture.
        TIFFSetField(file, TIFFTAG_ROWSPERSTRIP, picture.height);
        TIFFSetField(file, TIFFTAG_DNGVERSION, kVersion);
        TIFFSetField(file, TIFFTAG_UNIQUECAMERAMODEL, "Zelomar Mahjong");
        // This tag takes its number of values before them, unlike the version above, whose length
        // is fixed at four bytes.
        TIFFSetField(file, TIFFTAG_COLORMATRIX1, 9, kIdentity);
        std::vector<uint8_t> row(static_cast<size_t>(picture.width) * 3);
        for (int y = 0; written && y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x)
                std::memcpy(&row[static_cast<size_t>(x) * 3], picture.pixel(x, y), 3);
            written = TIFFWriteScanline(file, row.data(), y, 0) == 1;
        }
        // Closing writes out what libtiff still holds, the directory of tags included, so it must
        // come before the file is read back.
        TIFFClose(file);
    }
    // Also reached when the file could not be opened, because temporaryPath has already created
    // it.
    return printAndRemove(path, written);
}

bool writeHeif(const RgbaPicture& picture)
{
    heif_context* context = heif_context_alloc();
    heif_encoder* encoder = nullptr;
    bool written =
        context && heif_context_get_encoder_for_format(context, heif_compression_HEVC, &encoder).code == heif_error_Ok;
    written = written && encodeHeif(context, encoder, picture);
    // The version tells libheif which fields of the struct it may use. The struct can be local, as
    // it is needed only during the call below.
    heif_writer writer{.writer_api_version = 1, .write = printHeif};
    written = written && heif_context_write(context, &writer, nullptr).code == heif_error_Ok;
    if (encoder)
        heif_encoder_release(encoder);
    heif_context_free(context);
    return written;
}
