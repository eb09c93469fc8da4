#pragma once

#include "dialogs/BaseDialog.h"
#include "widgets/Labels.h"

#include <vector>

namespace ax::ui {
class WebView;
}

/// The general message box: a title, a text, a web page or a picture, and one or two buttons, which are named "ok" and
/// "cancel" whatever they say. The setters may be called before `show`.
class DialogMessage : public ResultDialog<DialogMessage>
{
public:
    // The buttons, to be combined; each is also its button's tag.
    static constexpr uint8_t kOk = 1;
    static constexpr uint8_t kCancel = 2;
    static constexpr uint8_t kAgree = 4;
    static constexpr uint8_t kDisagree = 8;

    /// The title over the frame "dialog1", which the other dialogs of that frame write theirs in too.
    static constexpr LabelSpec kTitle{.size = 42,
                                      .outline = kBlackOutline,
                                      .position = {421, 536},
                                      .anchor = ax::Vec2::ANCHOR_MIDDLE_BOTTOM,
                                      .box = {760, 68},
                                      .name = "title"};

    static DialogMessage* createDialog(BaseScene* scene, uint8_t buttons);
    /// With its title and text set.
    static DialogMessage* createDialog(BaseScene* scene, uint8_t buttons, const std::string& title,
                                       const std::string& text);

    /// The label "title".
    void setTitle(const std::string& title);
    /// The label "text": centred when it takes one line, and shrunk to fit.
    void setText(const std::string& text);
    /// Shown in the title's place.
    void setIcon(ax::Node* node);
    /// Downloads a picture into the message area.
    void setImage(const std::string& url);
    /// A web page "page" in the message area, of that HTML text or from that address.
    void setHtml(const std::string& html);
    void setUrl(const std::string& url);
    /// Keeps one button disabled for a time, under a sweep. The keys do not wait.
    void setButtonDelay(uint8_t button, int seconds);

protected:
    bool create() override;
    bool onKeyboard(KeyAction action, KeyCode key) override;

private:
    struct Delay
    {
        uint8_t button;
        int seconds;
    };

    DialogMessage(BaseScene* scene, uint8_t buttons);

    void addAnswer(uint8_t button, float x);
    ax::ui::WebView* addPage();

    uint8_t buttons_;
    /// Asked for before there were buttons.
    std::vector<Delay> pendingDelays_;
    ax::ui::WebView* page_ = nullptr;
};
