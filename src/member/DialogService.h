#pragma once

#include "dialogs/BaseDialog.h"
#include "platform/engine/base/Data.h"

#include <string>

struct WebReply;
class CSpinnerEx;

namespace ax::ui {
class EditBox;
}

/// A message to customer service: a topic from a list, a contact that is remembered for the next time, the text and
/// perhaps a picture from disk, which is made smaller when it is very large. A second message waits for a minute after
/// one that went through. Testers may type a command word into the contact box in its place.
class DialogService : public ResultDialog<DialogService>
{
public:
    /// The result after a command word has been carried out.
    static constexpr DialogResult kCommandDone = static_cast<DialogResult>(3);
    /// A picture is sent at most this many pixels wide or high.
    static constexpr int kLargestSide = 2048;
    static constexpr int kSecondsBetweenMessages = 60;

    static DialogService* createDialog(BaseScene* scene);

    /// When the last message went through, in seconds since 1970; for the whole run.
    static inline int64_t lastSendTime = 0;

    /// The profile keeps the contact of the last message that passed the checks.
    static constexpr std::string_view kContactKey = "ServiceContact";

protected:
    bool create() override;
    void onButtonOK() override;

private:
    explicit DialogService(BaseScene* scene);

    // The page and the message (DialogService.cpp)
    void addFields();
    void addTopicList();
    std::string boxText(std::string_view name) const;
    /// The key of the first check that fails, with the seconds still to wait for the last; empty when all pass.
    std::string refusal(int topic, const std::string& contact, const std::string& message) const;
    void onServiceResult(const WebReply& reply);

    // The picture (DialogServicePicture.cpp)
    void selectPicture();
    void showUpload();
    void removePicture();

    // Command words in the contact box (DialogServiceCommands.cpp)
    /// True when the text was a command word, which has then been carried out.
    bool runDiagnostic(const std::string& contact);
    void showSystemInformation();

    ax::Data picture_;
    CSpinnerEx* topics_ = nullptr;
    /// A message is on its way; Send waits for its answer.
    bool sending_ = false;
};
