/*
 * Shows a photo under a crop window and saves the part under that window. `setImage` fits the
 * photo and makes a new window, and `drawOverlay` redraws the frame after each change to it. A
 * touch first goes to `grab`, and the handle found there decides whether its moves change the
 * window or pan the photo. `cropImage` repeats the photo's scale, rotation and position in an
 * offscreen target, so the result matches what is on screen.
 */
#include "widgets/crop/CropImage.h"

#include "platform/engine/render/DrawNode.h"
#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/scene/EventListener.h"
#include "widgets/crop/PanGestureRecognizer.h"

#include <climits>

using namespace ax;

namespace {

constexpr char kFileName[] = "~crop.jpg";
// Below the overlay, which is added at the default order of 0.
constexpr int kPictureZ = -1;

constexpr Color4B kLineColor{255, 255, 255, 128};
constexpr Color4B kMaskColor{0, 0, 0, 128};
constexpr float kOutlineWidth = 3;
constexpr float kCornerWidth = 5;
constexpr float kCornerLength = 20;

// Each mark is one open line of three points whose arms run 20 along the edges towards the inside
// of the window.
void drawCornerMarks(DrawNode& overlay, Vec2 low, Vec2 high)
{
    for (const float x : {low.x, high.x}) {
        for (const float y : {low.y, high.y}) {
            const Vec2 mark[] = {{x + (x == low.x ? kCornerLength : -kCornerLength), y},
                                 {x, y},
                                 {x, y + (y == low.y ? kCornerLength : -kCornerLength)}};
            overlay.drawPoly(mark, false, Color4B::RED, kCornerWidth);
        }
    }
}

// A window from 0 to 300 gets its lines at 100 and 200 on that axis.
void drawGuideLines(DrawNode& overlay, Vec2 low, Vec2 high)
{
    const Vec2 third = (high - low) / 3;
    for (const Vec2 crossing : {low + third, high - third}) {
        overlay.drawLine({crossing.x, low.y}, {crossing.x, high.y}, kLineColor);
        overlay.drawLine({low.x, crossing.y}, {high.x, crossing.y}, kLineColor);
    }
}

// The strips above and below take the full width and the side ones only the window's height. None
// overlap, as the half-transparent mask would look darker there.
void dimSurround(DrawNode& overlay, Vec2 low, Vec2 high, Size view)
{
    overlay.drawSolidRect({0, high.y}, view.toVec2(), kMaskColor);
    overlay.drawSolidRect({high.x, low.y}, {view.width, high.y}, kMaskColor);
    overlay.drawSolidRect(Vec2::ZERO, {view.width, low.y}, kMaskColor);
    overlay.drawSolidRect({0, low.y}, {low.x, high.y}, kMaskColor);
}

} // namespace

CropImage* CropImage::create(const Size& size)
{
    return autoreleased(new CropImage(size));
}

CropImage::CropImage(const Size& size) : overlay_(DrawNode::create())
{
    setContentSize(size);
    addChild(overlay_);
    addListeners();
}

void CropImage::addListeners()
{
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* touch, Event*) {
        grab(convertToNodeSpace(touch->getLocation()));
        // Claiming the touch is what brings its moves to `onTouchMoved`; without a picture there
        // is nothing to move.
        return picture_ != nullptr;
    };
    listener->onTouchMoved = [this](Touch* touch, Event*) { dragHandle(convertToNodeSpace(touch->getLocation())); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);

    PanGestureRecognizer* pan = PanGestureRecognizer::create();
    pan->onGesture = [this](PanGestureRecognizer* gesture) {
        // The inside of the window counts as a handle too, so the photo is panned only by a touch
        // that began outside the window and out of reach of its edges.
        if (picture_ && !handle_ && gesture->state == GestureRecognizer::State::Moving)
            panPicture(gesture->translation);
    };
    addChild(pan);
}

void CropImage::setImage(const Image* image)
{
    removeChild(picture_);
    overlay_->clear();
    // Ends a drag under way, which would otherwise go on with the new picture's window.
    handle_.reset();
    picture_ = image ? Sprite::createWithTexture(Texture2D::fromImage(*image)) : nullptr;
    if (picture_)
        initCrop();
}

void CropImage::initCrop()
{
    picture_->setBackgroundColor(Color4B::BLACK, INT_MIN);
    addChild(picture_, kPictureZ, "photo");
    fitPicture();

    const Size view = getContentSize();
    Size size = view;
    // In a view of 640 by 480, ratio 1 gives 480 by 480 and ratio 2 gives 640 by 320.
    if (ratio_ > 0)
        size = {std::min(view.width, view.height * ratio_), std::min(view.height, view.width / ratio_)};
    window_ = CropWindow({Vec2::ZERO, size}, view);
    drawOverlay();
}

void CropImage::rotate(uint8_t quarterTurns)
{
    if (!picture_ || quarterTurns == 0)
        return;
    // Kept below 360: a quarter turn from 270 comes back to 0.
    picture_->setRotation(static_cast<float>((static_cast<int>(picture_->getRotation()) + 90 * quarterTurns) % 360));
    fitPicture();
}

// The content size ignores rotation, so at 90 and 270 degrees the sides are swapped: 800 by 600
// counts as 600 by 800.
Size CropImage::turnedPictureSize() const
{
    const Size size = picture_->getContentSize();
    return static_cast<int>(picture_->getRotation()) % 180 == 0 ? size : Size(size.height, size.width);
}

void CropImage::fitPicture()
{
    const Size size = turnedPictureSize();
    // The larger factor makes the photo cover the view on both axes. For 800 by 600 in a view of
    // 400 by 400 it is 0.667 rather than 0.5, and the width overflows to 533.
    picture_->setScale(std::max(getWidth() / size.width, getHeight() / size.height));
    picture_->setPosition(getCenter());
}

void CropImage::panPicture(Vec2 translation)
{
    // Half the overflow on each axis is how far the photo's centre may leave the view's centre
    // before a gap shows: 533 over 400 allows about 67 either way.
    const Vec2 slack = ((turnedPictureSize() * picture_->getScale()).toVec2() - getContentSize().toVec2()) / 2;
    const Vec2 wanted = picture_->getPosition() + translation - getCenter();
    // Unlike std::clamp, this stays defined if rounding makes the limit slightly negative.
    const auto within = [](float value, float limit) { return std::min(std::max(value, -limit), limit); };
    picture_->setPosition(getCenter() + Vec2(within(wanted.x, slack.x), within(wanted.y, slack.y)));
}

// The offset from finger to handle is kept for the whole drag, so the window does not jump to the
// finger. A right edge at 300 touched at 310 gives -10, and a finger at 330 then puts it at 320.
void CropImage::grab(Vec2 point)
{
    handle_ = window_.findHandle(point);
    if (handle_)
        touchOffset_ = window_.touchOffset(*handle_, point);
}

void CropImage::dragHandle(Vec2 point)
{
    if (!handle_)
        return;
    if (ratio_ > 0)
        window_.dragKeepingRatio(*handle_, point + touchOffset_, ratio_);
    else
        window_.drag(*handle_, point + touchOffset_);
    drawOverlay();
}

void CropImage::drawOverlay()
{
    const Vec2 low = getWindow().origin;
    const Vec2 high = low + getWindow().size.toVec2();
    // A draw node gathers shapes, so the old frame has to go first.
    overlay_->clear();
    overlay_->drawRect(low, high, kLineColor, kOutlineWidth);
    drawCornerMarks(*overlay_, low, high);
    drawGuideLines(*overlay_, low, high);
    dimSurround(*overlay_, low, high, getContentSize());
}

void CropImage::cropImage(DoneCallback onDone)
{
    if (!picture_)
        return onDone({});
    const Rect window = getWindow();
    const bool hasOutputSize = outputSize_.width > -1 && outputSize_.height > -1;
    // Dividing by the scale gives the photo's own pixels: a window 200 wide over a photo at scale
    // 0.5 is saved 400 wide.
    const Size output = hasOutputSize ? outputSize_ : window.size / picture_->getScale();
    RenderTexture* target = RenderTexture::create(static_cast<int>(output.width), static_cast<int>(output.height));
    if (!target)
        return onDone({});

    // A second sprite on the same texture, as the one on screen has to stay with its parent.
    Sprite* photo = Sprite::createWithTexture(picture_->getTexture());
    photo->setScale(picture_->getScale());
    photo->setRotation(picture_->getRotation());
    // Puts the window's bottom left corner at the target's origin.
    photo->setPosition(picture_->getPosition() - window.origin);
    Node* stretched = Node::create();
    // The stretch sits on a parent node so that it acts along the window's axes; on the photo
    // itself, a quarter turn would swap width and height.
    stretched->setScale(output.width / window.size.width, output.height / window.size.height);
    stretched->addChild(photo);

    target->render(stretched, Color4F(Color4B::BLACK));
    target->saveToFile(kFileName, std::move(onDone));
}
