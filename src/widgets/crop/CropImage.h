#pragma once

#include "platform/engine/render/ClippingRectangleNode.h"
#include "widgets/crop/CropWindow.h"

namespace ax {
class DrawNode;
class Image;
class Sprite;
} // namespace ax

/// Lets the player cut a part out of a photo. The photo covers the view and is dragged where it overflows; over it
/// lies a window that is moved and resized.
class CropImage : public ax::ClippingRectangleNode
{
public:
    std::string getDescription() const override { return describeAs("CropImage"); }

    using DoneCallback = std::function<void(const std::string& path)>;

    static CropImage* create(const ax::Size& size);

    /// Shows a copy of the picture, with the largest window that fits, at the bottom left.
    void setImage(const ax::Image* image);
    /// Clockwise. The picture is fitted and centred anew; the window stays.
    void rotate(uint8_t quarterTurns);
    /// Width to height, or 0 for any shape. A window that is already shown keeps its shape until it is resized.
    void setAspectRatio(float ratio) { ratio_ = ratio; }
    /// Until one is set, the result has the resolution of the photo.
    void setOutputSize(const ax::Size& size) { outputSize_ = size; }
    /// Saves what lies under the window as "~crop.jpg" in the writable folder. The path is empty without a picture,
    /// and when saving fails.
    void cropImage(DoneCallback onDone);

    ax::Rect getWindow() const { return window_.getRect(); }

private:
    explicit CropImage(const ax::Size& size);

    void addListeners();
    void grab(ax::Vec2 point);
    void dragHandle(ax::Vec2 point);
    void initCrop();
    /// Before scaling.
    ax::Size turnedPictureSize() const;
    void fitPicture();
    void panPicture(ax::Vec2 translation);
    void drawOverlay();

    ax::Sprite* picture_ = nullptr;
    ax::DrawNode* overlay_;
    CropWindow window_;
    /// What the present touch began on; without one it drags the picture.
    std::optional<CropWindow::Handle> handle_;
    ax::Vec2 touchOffset_;
    float ratio_ = 0;
    ax::Size outputSize_{-1, -1};
};
