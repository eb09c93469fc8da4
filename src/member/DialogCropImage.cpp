/*
 * Shows a picture in a cropping widget above a strip of buttons and reports the path of the square
 * that is cut out. `create` builds the widget under the name "crop", by which the button handlers
 * find it again. OK defers the cut through the scheduler, and the dialog finishes only when the
 * widget calls back with a path.
 */
#include "member/DialogCropImage.h"

#include "app/App.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Scheduler.h"
#include "widgets/Buttons.h"
#include "widgets/crop/CropImage.h"

using namespace ax;

namespace {

// Starts at 70 to leave the strip below for the buttons; `create` takes the height of the button
// band from this origin.
constexpr Rect kCropArea{0, 70, 1280, 650};
constexpr Size kOutputSize{200, 200};
constexpr float kButtonY = 35;
constexpr Color4B kButtonBand{30, 27, 26, 255};

} // namespace

DialogCropImage* DialogCropImage::createDialog(BaseScene* scene, const Image* picture)
{
    return autoreleased(new DialogCropImage(scene, picture));
}

DialogCropImage::DialogCropImage(BaseScene* scene, const Image* picture) : ResultDialog(scene), picture_(picture)
{
    setName("cropDialog");
}

bool DialogCropImage::create()
{
    fillScreen();
    addPlate(this, {0, 0, kCropArea.size.width, kCropArea.origin.y}, kButtonBand);
    CropImage* crop = CropImage::create(kCropArea.size);
    crop->setName("crop");
    crop->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    crop->setPosition(kCropArea.origin);
    crop->setOutputSize(kOutputSize);
    crop->setAspectRatio(1);
    // Without a picture the dialog still opens, with nothing set in the widget.
    if (picture_)
        crop->setImage(picture_);
    addChild(crop, 1);

    addButton(this, okButtonAt({490, kButtonY}), [this] { onButtonOK(); });
    addButton(this, cancelButtonAt({790, kButtonY}), [this] { onButtonCancel(); });
    addButton(this, {.frames = "btnrotate", .position = {60, kButtonY}, .name = "rotate", .focusOrder = 3},
              [this] { onButtonRotate(); });
    App::playSound(SOUNDID::DialogOpen);
    return true;
}

void DialogCropImage::onButtonRotate()
{
    if (auto* crop = getChildByName<CropImage>("crop"))
        crop->rotate(1);
}

void DialogCropImage::onButtonOK()
{
    acknowledgeInput();
    auto* crop = getChildByName<CropImage>("crop");
    // `exchange` sets the flag and gives its old value, so a second OK stops here and one cut is
    // made. The widget is tested first, so a missing one leaves the flag alone.
    if (!crop || std::exchange(saving_, true))
        return;
    // The square is drawn off screen, which is done between two frames.
    Director::getInstance()->getScheduler()->runOnAxmolThread([this, self = RefPtr(this), crop = RefPtr(crop)] {
        // The references held by the closures keep the dialog and the widget alive until the
        // deferred call, and `self` goes on into the callback, which may come later still.
        crop->cropImage([this, self](const std::string& path) { finish(DialogResult::Confirm, path); });
    });
}
