/*
 * Encodes the text with libqrencode, paints its modules on a Canvas and hands the pixels to the
 * engine's texture cache.
 */
#include "widgets/pictures/QrTexture.h"

#include "platform/engine/render/ImageCodecs.h"
#include "platform/engine/render/TextureCache.h"
#include "platform/engine/scene/Director.h"
#include "widgets/pictures/Canvas.h"

#include <qrencode.h>

using namespace ax;

Texture2D* createQrTexture(const std::string& text, QrLevel level, int pixelsPerModule, bool caseSensitive)
{
    constexpr int kSmallestVersionThatFits = 0;
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString(text.c_str(), kSmallestVersionThatFits, QRecLevel(level), QR_MODE_8, caseSensitive),
        QRcode_free);
    // Without a code the side is 0, which the check below has to refuse because code is
    // dereferenced after it. 21 modules at 4 pixels give (21 + 2) * 4 = 92.
    const int64_t side = code ? int64_t{code->width + 2} * pixelsPerModule : 0;
    if (!isSoundImageSize(side, side))
        return nullptr;

    const size_t modules = code->width;
    const size_t step = pixelsPerModule;
    Canvas canvas(side, side, Color4B::WHITE);
    for (size_t index = 0; index < modules * modules; ++index) {
        // The lowest bit tells black from white. With 21 modules a side, index 22 is column 1, row
        // 1, and at a step of 4 its square starts at (8, 8).
        if (code->data[index] & 1)
            canvas.fill({(index % modules + 1) * step, (index / modules + 1) * step, step, step}, Color4B::BLACK);
    }

    Image image;
    image.initWithRawData(canvas.rgba(), static_cast<int>(side), static_cast<int>(side));
    return Director::getInstance()->getTextureCache()->addImage(&image, text);
}
