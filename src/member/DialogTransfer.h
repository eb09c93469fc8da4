#pragma once

#include "dialogs/BaseDialog.h"

#include <string>
#include <string_view>

struct WebReply;

namespace ax {
class Label;
}

namespace ax::ui {
class EditBox;
}

/// Moves the offline record between installations: an upload sends the whole profile to the server, empties it and
/// shows the transfer code for an hour; a download with that code brings the record back in its place.
class DialogTransfer : public ResultDialog<DialogTransfer>
{
public:
    static DialogTransfer* createDialog(BaseScene* scene);

    /// Stores what an older server keeps of a record: "r1=25000&r13=0&..." Keys that it does not name stay.
    static void importClassicRecord(std::string_view text);

protected:
    bool create() override;
    /// There is nothing to confirm here: every key of the dialogs cancels.
    bool onKeyboard(KeyAction action, KeyCode key) override;

private:
    explicit DialogTransfer(BaseScene* scene);

    void addUploadPart();
    void addDownloadPart();
    void updateCountdown(ax::Label* label);
    void onButtonUpload();
    void sendUpload();
    void onButtonDownload();
    void sendDownload(const std::string& code);
    // The replies may come after the dialog and its scene are gone; they report to the scene that runs then.
    static void onUploadResult(const WebReply& reply);
    static void onDownloadResult(const WebReply& reply);

    ax::ui::EditBox* codeBox_ = nullptr;
};
