/*
 * Builds a message box whose buttons come from a bit mask and whose content comes from independent
 * setters. Each button carries its bit as its tag, and that is how setButtonDelay finds it. A
 * delay asked for before create waits in pendingDelays_, because the buttons do not exist until
 * then. Text, picture and web page all use the same message area, and HTML and address share a
 * single page.
 */
#include "dialogs/DialogMessage.h"

#include "app/App.h"
#include "engine_ext/web/WebView.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/render/ProgressTimer.h"
#include "widgets/Buttons.h"
#include "widgets/WebPages.h"
#include "widgets/pictures/CDownloadSprite.h"

namespace {

constexpr ax::Rect kMessageArea{30, 104, 781, 423};
constexpr ax::Vec2 kIconPlace{421, 534};
constexpr float kButtonY = 62;
constexpr float kConfirmX = 571;
constexpr float kCancelX = 274;
constexpr int kPictureMaxAge = 24 * 60 * 60;

constexpr LabelSpec kText{.size = 40, .color = ax::Color4B::BLACK, .fill = kMessageArea, .name = "text"};

// The two groups are 1 | 4 = 5 and 2 | 8 = 10; a button's group decides which handler it calls.
constexpr uint8_t kConfirming = DialogMessage::kOk | DialogMessage::kAgree;
constexpr uint8_t kCancelling = DialogMessage::kCancel | DialogMessage::kDisagree;

std::string framesOf(uint8_t button)
{
    switch (button) {
    case DialogMessage::kAgree:
        return "btnagree";
    case DialogMessage::kCancel:
        return "btncancel";
    case DialogMessage::kDisagree:
        return "btndisagree";
    default:
        return "btnok";
    }
}

} // namespace

DialogMessage* DialogMessage::createDialog(BaseScene* scene, uint8_t buttons)
{
    return ax::autoreleased(new DialogMessage(scene, buttons));
}

DialogMessage* DialogMessage::createDialog(BaseScene* scene, uint8_t buttons, const std::string& title,
                                           const std::string& text)
{
    DialogMessage* dialog = createDialog(scene, buttons);
    dialog->setTitle(title);
    dialog->setText(text);
    return dialog;
}

DialogMessage::DialogMessage(BaseScene* scene, uint8_t buttons) : ResultDialog(scene), buttons_(buttons)
{
    setName("messageBox");
}

bool DialogMessage::create()
{
    setBackground("dialog1.png");
    const uint8_t confirm = buttons_ & kAgree ? kAgree : kOk;
    // True when exactly one group is present. A mask of 1 gives one button in the middle; 3 (ok
    // and cancel) gives two, at 571 and 274. A mask of 0 also gives two, since neither group is
    // there.
    const bool single = ((buttons_ & kConfirming) == 0) != ((buttons_ & kCancelling) == 0);
    addAnswer(confirm, single ? getWidth() / 2 : kConfirmX);
    if (!single)
        addAnswer(buttons_ & kDisagree ? kDisagree : kCancel, kCancelX);

    // The list is emptied before the loop because setButtonDelay appends to pendingDelays_ when it
    // finds no button with that tag. Growing the vector while walking it would invalidate the
    // loop.
    for (const Delay& delay : std::exchange(pendingDelays_, {}))
        setButtonDelay(delay.button, delay.seconds);
    App::playSound(SOUNDID::DialogOpen);
    return true;
}

void DialogMessage::addAnswer(uint8_t button, float x)
{
    const std::string frames = framesOf(button);
    const bool confirms = button & kConfirming;
    ButtonSpec spec = confirms ? okButtonAt({x, kButtonY}) : cancelButtonAt({x, kButtonY});
    spec.frames = frames;
    spec.tag = button;
    addButton(this, spec, [this, confirms] { confirms ? onButtonOK() : onButtonCancel(); });
}

void DialogMessage::setTitle(const std::string& title)
{
    addLabel(this, title, kTitle);
}

void DialogMessage::setText(const std::string& text)
{
    ax::Label* label = addLabel(this, text, kText);
    // The number of lines is known only once the label has its text and its box, so the alignment
    // is corrected afterwards.
    if (label->getStringNumLines() > 1)
        label->setHorizontalAlignment(ax::TextHAlignment::LEFT);
}

void DialogMessage::setIcon(ax::Node* node)
{
    if (!node)
        return;
    node->setAnchorPoint(ax::Vec2::ANCHOR_MIDDLE_BOTTOM);
    node->setPosition(kIconPlace);
    addChild(node);
}

void DialogMessage::setImage(const std::string& url)
{
    CDownloadSprite* picture = addPlaced(this, CDownloadSprite::create(), Placement::filling(kMessageArea));
    picture->setName("picture");
    picture->startDownload(url, true, kPictureMaxAge);
}

void DialogMessage::setHtml(const std::string& html)
{
    addPage()->loadHTMLString(html);
}

void DialogMessage::setUrl(const std::string& url)
{
    addPage()->loadURL(url);
}

bool DialogMessage::onKeyboard(KeyAction action, KeyCode key)
{
    // The base class goes first; the page gets the key only if the base did not take it.
    return ResultDialog::onKeyboard(action, key) || scrollPageByKey(page_, key);
}

// Makes the page on first use and keeps it, so a second setHtml or setUrl replaces the content
// instead of stacking another page.
ax::ui::WebView* DialogMessage::addPage()
{
    if (!page_)
        page_ = addWebPage(this, kMessageArea, "page");
    return page_;
}

void DialogMessage::setButtonDelay(uint8_t button, int seconds)
{
    auto* delayed = getChildByTag<CButton>(button);
    if (!delayed) {
        pendingDelays_.push_back({button, seconds});
        return;
    }
    delayed->setEnabled(false);
    auto* sweep = addPlaced(this, ax::ProgressTimer::create(atlasLocale.createSprite(framesOf(button) + 'a')),
                            {.position = delayed->getPosition(), .name = "sweep", .z = 1});
    // The sweep runs the wait: it fills to 100 percent in the given seconds, then enables the
    // button and removes itself. Until that step the button stays disabled.
    sweep->runAction(ax::Sequence::create(
        ax::ProgressTo::create(static_cast<float>(seconds), 100), [delayed] { delayed->setEnabled(true); },
        ax::RemoveSelf::create()));
}
