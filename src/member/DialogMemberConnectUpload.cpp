// The member's own picture as character: chosen from the disk, turned upright, cropped to a square and uploaded.

#include "app/App.h"
#include "app/WebReply.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "member/DialogCropImage.h"
#include "member/DialogMemberConnect.h"
#include "net/HttpData.h"
#include "platform/desktop/Desktop.h"
#include "platform/engine/base/FileUtils.h"
#include "widgets/Buttons.h"
#include "widgets/crop/UprightPhoto.h"
#include "widgets/pictures/CDownloadSprite.h"

using namespace ax;

namespace {

constexpr float kFailureSeconds = 3;

// An empty path gives empty data, so callers need only one test for a missing path and an
// unreadable file.
Data readFile(const std::string& path)
{
    return path.empty() ? Data() : FileUtils::getInstance()->getDataFromFile(path);
}

} // namespace

void DialogMemberConnect::uploadPicture()
{
    const std::optional<std::string> path = openPictureDialog();
    takeRestOfDoubleClick(*this);
    BaseScene* scene = getScene();
    // Closing the file dialog without a choice ends here without a message.
    if (!path || !scene)
        return;
    const Data file = readFile(*path);
    // Kept in a field so that the picture lives as long as the crop dialog works on it;
    // `onCropResult` lets it go.
    keptPicture_ = file.empty() ? nullptr : loadUprightPhoto(file.bytes());
    if (!keptPicture_)
        return showUploadFailure({});
    auto* crop = DialogCropImage::createDialog(scene, keptPicture_);
    // `self` holds a reference to this dialog, so it still exists when the crop dialog reports,
    // even if it was closed in the meantime.
    crop->onResult = [this, self = RefPtr(this)](DialogCropImage*, DialogResult result, const std::string& saved) {
        onCropResult(result, saved);
    };
    crop->show();
}

void DialogMemberConnect::onCropResult(DialogResult result, const std::string& path)
{
    // Released first, so that it goes on every outcome, cancelling included.
    keptPicture_ = nullptr;
    if (result != DialogResult::Confirm)
        return;
    const Data cropped = readFile(path);
    if (cropped.empty())
        return showUploadFailure({});
    HttpData::uploadPicture(cropped, replyTo(this, [this](const WebReply& reply) { onUploadResult(reply); }));
}

void DialogMemberConnect::onUploadResult(const WebReply& reply)
{
    if (!reply.succeeded())
        return showUploadFailure(reply.msg());
    // `refreshRole` and `refreshRoleMarks` read this id, and the old pictures must be out of the
    // cache before they run, or the previous upload could be shown again.
    MemberState::roleId = App::kUploadedRoleId;
    // The picture may have been cached from any of the servers.
    for (const std::string& url : App::getPictureUrls(static_cast<uint32_t>(MemberState::userId)))
        CDownloadSprite::removeCache(url);
    refreshRole();
    refreshRoleMarks();
}

// The steps on this side pass an empty message and get the general text; a refused upload passes
// on the server's words, if there are any.
void DialogMemberConnect::showUploadFailure(const std::string& message)
{
    showToast(message.empty() ? localized("member_uploadfailed") : message, kFailureSeconds, ToastType::Failure);
}
