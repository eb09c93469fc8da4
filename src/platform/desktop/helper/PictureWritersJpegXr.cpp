/*
 * Encodes a picture as JPEG XR into a temporary file and then prints that file. writeJpegXr
 * creates the library's objects and releases them, while encodeJpegXr sets up the encoder and
 * hands it the pixels in between. The file is complete only after the encoder is released, so
 * printing has to come last.
 */
#include "platform/desktop/helper/PictureWriters.h"

#include <cstring>

// Last: its definitions do not agree with the system's headers that would follow.
#include <JXRGlue.h>

namespace {

/// Of the quantizer, 1 being lossless.
constexpr U8 kJpegXrQuality = 10;
constexpr Float kJpegXrDotsPerInch = 96;

// Alpha is dropped, as the pixel format given to the encoder has three bytes to a pixel. The
// encoder has to be initialized with its stream before it takes the format, size and pixels; the
// first step that fails skips the rest.
bool encodeJpegXr(PKImageEncode* encoder, WMPStream* stream, const RgbaPicture& picture)
{
    CWMIStrCodecParam settings{};
    settings.uiDefaultQPIndex = kJpegXrQuality;
    settings.cfColorFormat = YUV_444;
    settings.bdBitDepth = BD_LONG;
    settings.bfBitstreamFormat = SPATIAL;
    settings.olOverlap = OL_ONE;
    settings.sbSubband = SB_ALL;
    std::vector<U8> rows(static_cast<size_t>(picture.width) * picture.height * 3);
    // Relies on bytes holding exactly width * height * 4 bytes; pixel 2 moves from offset 8 to
    // offset 6.
    for (size_t at = 0, to = 0; at < picture.bytes.size(); at += 4, to += 3)
        std::memcpy(&rows[to], &picture.bytes[at], 3);
    return encoder->Initialize(encoder, stream, &settings, sizeof settings) == WMP_errSuccess &&
           encoder->SetPixelFormat(encoder, GUID_PKPixelFormat24bppRGB) == WMP_errSuccess &&
           encoder->SetSize(encoder, picture.width, picture.height) == WMP_errSuccess &&
           encoder->SetResolution(encoder, kJpegXrDotsPerInch, kJpegXrDotsPerInch) == WMP_errSuccess &&
           encoder->WritePixels(encoder, picture.height, rows.data(), picture.width * 3) == WMP_errSuccess;
}

} // namespace

bool writeJpegXr(const RgbaPicture& picture)
{
    const std::string path = temporaryPath("zelomar-XXXXXX.wmp");
    if (path.empty())
        return false;
    // All four start as null, so that the clean-up below can tell which of them were made when the
    // chain stops early.
    PKFactory* factory = nullptr;
    PKCodecFactory* codecs = nullptr;
    PKImageEncode* encoder = nullptr;
    WMPStream* stream = nullptr;
    bool written = PKCreateFactory(&factory, PK_SDK_VERSION) == WMP_errSuccess &&
                   PKCreateCodecFactory(&codecs, WMP_SDK_VERSION) == WMP_errSuccess &&
                   codecs->CreateCodec(&IID_PKImageWmpEncode, reinterpret_cast<void**>(&encoder)) == WMP_errSuccess &&
                   factory->CreateStreamFromFilename(&stream, path.c_str(), "wb") == WMP_errSuccess;
    written = written && encodeJpegXr(encoder, stream, picture);
    // The encoder finishes and closes the stream that it took; it cannot let go without one, and then the process ends
    // with it.
    if (encoder && encoder->pStream)
        encoder->Release(&encoder);
    else if (stream)
        stream->Close(&stream);
    if (codecs)
        codecs->Release(&codecs);
    if (factory)
        factory->Release(&factory);
    return printAndRemove(path, written);
}
