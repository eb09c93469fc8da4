// The picture of a service message: chosen on disk, made smaller when a side is too long, shown in its frame, and
// dropped by its change button.

#include "member/DialogService.h"

#include "platform/desktop/Desktop.h"
#include "platform/desktop/PictureFile.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/Texture2D.h"
#include "widgets/Buttons.h"

#include <algorithm>

using namespace ax;

namespace {

constexpr Rect kPreviewArea{36, 125, 156, 88};
constexpr ButtonSpec kChange{.frames = "btnchange", .position = {15, 20}, .scale = 0.7f, .name = "change"};
constexpr float kChangeRemovalSeconds = 0.1f;
/// Where the smaller copy is written, for just as long as it takes to read it.
constexpr std::string_view kScaledCopy = "~service.jpg";

struct PixelSize
{
    int width = 0;
    int height = 0;
};

/// The size at which the longer side is the largest allowed, each side cut to whole pixels; or none when the picture
/// is small enough. Whole numbers keep 4000 x 3000 from coming out a pixel short of 2048.
std::optional<PixelSize> reducedSize(int width, int height)
{
    const int longest = std::max(width, height);
    if (longest <= DialogService::kLargestSide)
        return std::nullopt;
    const auto reduced = [longest](int side) {
        return static_cast<int>(int64_t{side} * DialogService::kLargestSide / longest);
    };
    return PixelSize{reduced(width), reduced(height)};
}

/// The bytes to send for the file: its own, or those of a smaller copy when it is very large and the copy can be made.
Data pictureBytes(const std::string& path)
{
    FileUtils& files = *FileUtils::getInstance();
    Image image;
    if (image.initWithImageFile(path)) {
        if (const auto size = reducedSize(image.getWidth(), image.getHeight())) {
            const std::string copy = files.getWritablePath() + std::string(kScaledCopy);
            if (saveImageWithWic(path, copy, size->width, size->height)) {
                Data bytes = files.getDataFromFile(copy);
                files.removeFile(copy);
                return bytes;
            }
        }
    }
    return files.getDataFromFile(path);
}

} // namespace

void DialogService::selectPicture()
{
    const std::optional<std::string> path = openPictureDialog();
    takeRestOfDoubleClick(*this);
    if (!path)
        return;
    picture_ = pictureBytes(*path);
    showUpload();
}

void DialogService::showUpload()
{
    Node* upload = getChildByName("upload");
    Image image;
    const RefPtr<Texture2D> texture =
        !picture_.empty() && image.initWithImageData(picture_.bytes()) ? Texture2D::fromImage(image) : nullptr;
    if (!texture) {
        picture_.clear();
        if (upload)
            upload->setVisible(true);
        return;
    }
    if (upload)
        upload->setVisible(false);

    // The whole picture, as large as the frame allows.
    Node* preview = Node::create();
    preview->setName("preview");
    place(*preview, Placement::filling(kPreviewArea));
    Sprite* sprite = Sprite::createWithTexture(texture.get());
    const Size size = texture->getContentSize();
    const float scale = std::min(kPreviewArea.size.width / size.width, kPreviewArea.size.height / size.height);
    addPlaced(preview, sprite, {.position = preview->getCenter(), .scale = scale, .name = "picture"});
    addButton(preview, kChange, [this] { removePicture(); });
    addChild(preview);
}

void DialogService::removePicture()
{
    picture_.clear();
    if (Node* upload = getChildByName("upload"))
        upload->setVisible(true);
    // The change button that was pressed is a part of it, so it goes once the click is over.
    if (Node* preview = getChildByName("preview")) {
        preview->setName("");
        preview->setVisible(false);
        preview->runAction(Sequence::create(DelayTime::create(kChangeRemovalSeconds), RemoveSelf::create()));
    }
}
