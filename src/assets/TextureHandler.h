#pragma once

#include "foundation/XmlHandler.h"
#include "platform/engine/base/Geometry.h"

/// Where a frame lies in its atlas's image.
struct TextureFrame
{
    /// In pixels, as a sprite takes it: the size is that of the upright picture.
    ax::Rect rect;
    /// Of a trimmed frame: the picture's offset from the bottom left, and the size before trimming. Else all 0.
    ax::Rect untrimmed;
    bool rotated = false;

    bool isTrimmed() const { return untrimmed.size.width > 0 && untrimmed.size.height > 0; }
};

/// Reads an atlas's description.
class TextureHandler : public XmlHandler
{
public:
    int width = 0;
    int height = 0;
    std::string imagePath;
    /// By name in lower case.
    std::map<std::string, TextureFrame> frames;

    void startElement(std::string_view name, const XmlAttributes& attributes) override;
};
