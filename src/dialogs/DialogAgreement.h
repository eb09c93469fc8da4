#pragma once

#include "dialogs/BaseDialog.h"
#include "net/CDownload.h"

#include <array>

namespace ax {
class Label;
}
namespace ax::ui {
class WebView;
}

/// The user agreement, the privacy policy and the rules, on the tabs "agreement", "privacy" and "rule". A page comes
/// from the address that the broadcast gave, through the file cache, or else from the game's own copy.
class DialogAgreement : public ResultDialog<DialogAgreement>
{
public:
    enum class Mode {
        /// One button, "ok".
        ReadOnly,
        /// "ok" agrees, after a message box has asked once more, and "cancel" disagrees.
        MustAccept,
    };

    static DialogAgreement* createDialog(BaseScene* scene, Mode mode);

protected:
    bool create() override;
    bool onKeyboard(KeyAction action, KeyCode key) override;
    void onButtonOK() override;
    void onButtonCancel() override;

private:
    DialogAgreement(BaseScene* scene, Mode mode);

    void addButtons();
    void addTab(size_t page);
    void markTab(size_t page);
    ax::Vec2 underlinePlace(size_t page) const;
    float underlineScale(size_t page) const;
    void pageContent(size_t page);
    void download(size_t page, const std::string& address, const std::string& cacheName);
    void onDownloadResult(size_t page, const std::string& cacheName, bool success, std::string_view bytes);
    void askToConfirm();

    Mode mode_;
    size_t currentPage_ = 0;
    /// The page of the running download.
    size_t downloadingPage_ = 0;
    ax::Node* underline_ = nullptr;
    std::array<ax::Label*, 3> tabLabels_{};
    ax::ui::WebView* content_ = nullptr;
    CDownload download_;
};
