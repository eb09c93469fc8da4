#pragma once

#include <string>

namespace ax {
class Texture2D;
}

/// How much damage a code survives.
enum class QrLevel { L, M, Q, H };

/// The text as a black QR code on white, with a margin of one module. The texture cache holds it under the text.
/// Null when the text is empty or too long.
ax::Texture2D* createQrTexture(const std::string& text, QrLevel level, int pixelsPerModule, bool caseSensitive);
