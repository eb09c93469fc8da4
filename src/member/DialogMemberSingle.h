#pragma once

#include "dialogs/BaseDialog.h"

#include <string>
#include <utility>
#include <vector>

class CButton;
class ListView;

namespace ax::ui {
class EditBox;
}

/// The offline player's profile: a page that slides in from the right with three tabs, the player's information, the
/// statistics and the nickname. Arrows beside it change the character. The opener may lend it its node "stage" after
/// `show`, and takes that back in `onResult`.
class DialogMemberSingle : public ResultDialog<DialogMemberSingle>
{
public:
    enum class Page { Info = 1, Record = 2, Nickname = 3 };

    static DialogMemberSingle* createDialog(BaseScene* scene, Page page);

protected:
    bool create() override;
    void onButtonOK() override { onButtonClose(); }
    void onButtonCancel() override { onButtonClose(); }
    bool onMouseScroll(float x, float y) override;

private:
    using Row = std::pair<std::string, std::string>;

    DialogMemberSingle(BaseScene* scene, Page page);

    void addFrame();
    void addTabs();
    void showPage(Page page);
    void onButtonClose();
    /// Null once the panel slides out after Back, while its buttons and the arrows beside it can still be pressed.
    ax::Node* panel() const { return getChildByName("panel"); }
    ax::Node* pageNode(Page page) const;
    void onButtonRole(CButton* sender);
    void replaceAvatars(int roleId);

    // The information page (DialogMemberSingleInfo.cpp)
    void pageInfo(ax::Node* page);
    void showBestHand(int step);
    void showHistory(ax::Node& page);

    // The statistics (DialogMemberSingleRecord.cpp)
    void pageRecord(ax::Node* page);
    void askReset();

    // The nickname (DialogMemberSingleName.cpp)
    void pageNickname(ax::Node* page);
    void onButtonSend();

    Page page_;
    int bestHand_ = 0;
    std::vector<Row> rows_;
    ListView* recordTable_ = nullptr;
    ax::ui::EditBox* nicknameBox_ = nullptr;
};
