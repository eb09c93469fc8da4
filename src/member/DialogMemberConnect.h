#pragma once

#include "dialogs/BaseDialog.h"
#include "member/ProfileViews.h"
#include "platform/engine/render/Image.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

class ListView;
struct WebReply;

/// The signed-in member's profile: a page that slides in from the right with tabs for the member's information, the
/// records that the server keeps, the character and the account. The opener may lend it its node "stage" after `show`,
/// and takes that back in `onResult`.
class DialogMemberConnect : public ResultDialog<DialogMemberConnect>
{
public:
    enum class Page { Info = 1, Record = 2, Role = 3, Account = 4 };

    /// The cache entry that holds the member's records; a log-in removes it.
    static constexpr const char* kCacheName = "playerrecord";

    static DialogMemberConnect* createDialog(BaseScene* scene, Page page);

    /// Shows the character and the avatars of `MemberState::roleId`, which has changed.
    void refreshRole();

protected:
    bool create() override;
    void onButtonOK() override { onButtonClose(); }
    void onButtonCancel() override { onButtonClose(); }
    bool onMouseScroll(float x, float y) override;

private:
    using Row = std::pair<std::string, std::string>;

    DialogMemberConnect(BaseScene* scene, Page page);

    void addFrame();
    void addTabs();
    void showPage(Page page);
    void onButtonClose();
    ax::Node* pageNode(Page page) const;
    /// By one of `MemberState::roleId`, in the same place.
    void replaceAvatar(ax::Node* icon);

    // The member's information (DialogMemberConnectInfo.cpp)
    void requestMemberInfo();
    void onMemberInfoResult(const WebReply& reply);
    void readMemberInfo(const WebReply& reply);
    void pageInfo(ax::Node* page);
    void pageRecord(ax::Node* page);
    void refreshRecord();
    void showBestHand(int step);

    // The characters (DialogMemberConnectRole.cpp)
    void pageRole(ax::Node* page);
    void fillRoleRow(ax::Node& row, size_t index);
    void onRoleTouched(ax::Node& row);
    void onRoleResult(const WebReply& reply);
    void refreshRoleMarks();

    // The member's own picture (DialogMemberConnectUpload.cpp)
    void uploadPicture();
    void onCropResult(DialogResult result, const std::string& path);
    void onUploadResult(const WebReply& reply);
    void showUploadFailure(const std::string& message);

    // The account and password (DialogMemberConnectAccount.cpp)
    void pageAccPass(ax::Node* page);
    void onButtonSend();
    void onAccountResult(const WebReply& reply);
    void showAccount(const std::string& account);

    Page page_;
    bool busy_ = false;
    size_t bestHand_ = 0;
    std::vector<Row> records_;
    CChartLine::SERIES points_ = pointsSeries();
    std::vector<BestHand> bestHands_;
    ListView* recordTable_ = nullptr;
    /// Three places to a row; 0 leaves a place empty.
    std::vector<std::array<int, 3>> roleRows_;
    ListView* roleTable_ = nullptr;
    /// The upright picture, while the member crops it.
    ax::RefPtr<ax::Image> keptPicture_;
};
