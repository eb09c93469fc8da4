#include "member/DialogService.h"

#include "app/App.h"
#include "app/WebReply.h"
#include "foundation/Language.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Function.h"
#include "net/HttpData.h"
#include "widgets/Buttons.h"
#include "widgets/CSpinnerEx.h"
#include "widgets/EditBoxes.h"

#include <fmt/format.h>

using namespace ax;

namespace {

struct FieldCaption
{
    std::string_view key;
    float y;
};

constexpr FieldCaption kCaptions[] = {
    {"service_type", 475}, {"service_contact", 390}, {"service_question", 317}, {"service_upload", 223}};
constexpr LabelSpec kCaption{.size = 30, .color = Color4B::BLACK, .anchor = Vec2::ANCHOR_BOTTOM_RIGHT};
constexpr float kCaptionRight = 184;

constexpr LabelSpec kTitle{.size = 40, .outline = kBlackOutline, .position = {405, 562}, .box = {600, 60}};
// A little inside the frame that the page's picture leaves for it, clear of the ornament in its corner and of the send
// button.
constexpr LabelSpec kNote{
    .size = 30, .color = {120, 71, 65, 255}, .fill = {62, 22, 440, 74}, .align = Align::Left, .name = "describe"};

constexpr Rect kPictureFrame{36, 125, 156, 88};
constexpr Color4B kPictureFrameColour{159, 117, 107, 255};

// On the paper, left of the ornament in its corner.
constexpr ButtonSpec kSend{.atlas = &atlasLocale,
                           .frames = "btnsend",
                           .position = {630, 60},
                           .name = "send",
                           .focusOrder = 1,
                           .feedback = false};
// Left of the page's top left corner, where a scene has its back button.
constexpr ButtonSpec kBack{
    .frames = "btnback", .position = {-158, 607}, .name = "back", .focusOrder = 2, .feedback = false};
constexpr ButtonSpec kUpload{.frames = "upload", .position = {113, 168}, .name = "upload", .focusOrder = 3};
// Beside the topic's box, below the title band and left of the ornament in the corner.
constexpr ButtonSpec kOpenList{.frames = "spinner", .position = {716, 488}, .name = "opentype", .focusOrder = 4};

constexpr Rect kTopicArea{228, 474, 440, 40};
constexpr float kListFontSize = 32;
constexpr Size kListSize{1280, 360};

constexpr EditBoxSpec kContactBox{
    .area = {219, 387, 524, 42}, .fontSize = 32, .placeholderSize = 32, .name = "contact", .focusOrder = 5};
constexpr EditBoxSpec kMessageBox{.area = {224, 130, 557, 221},
                                  .fontSize = 40,
                                  .placeholderSize = 40,
                                  .mode = ui::EditBox::InputMode::ANY,
                                  .name = "message",
                                  .focusOrder = 6};

constexpr float kRefusalSeconds = 2;
constexpr float kReplySeconds = 3;

/// The language files name the topics "service_type_1", "service_type_2" and so on, up to the first that is empty.
std::vector<std::string> topicNames()
{
    const Language& texts = *Language::getInstance();
    std::vector<std::string> names;
    for (int number = 1;; ++number) {
        const std::string key = fmt::format("service_type_{}", number);
        std::string name = texts.hasString(key) ? texts.getString(key) : std::string();
        if (name.empty())
            return names;
        names.push_back(std::move(name));
    }
}

} // namespace

DialogService* DialogService::createDialog(BaseScene* scene)
{
    return autoreleased(new DialogService(scene));
}

DialogService::DialogService(BaseScene* scene) : ResultDialog(scene)
{
    setName("serviceDialog");
}

bool DialogService::create()
{
    setBackground("servicebg.png");
    addLabel(this, localized("menu_service"), kTitle);
    for (const FieldCaption& caption : kCaptions)
        addLabel(this, localized(caption.key), kCaption.at({kCaptionRight, caption.y}));
    addLabel(this, localized("service_describe"), kNote);
    addButton(this, kSend, [this] { onButtonOK(); });
    addButton(this, kBack, [this] { onButtonCancel(); });
    addPlate(this, kPictureFrame, kPictureFrameColour);
    addButton(this, kUpload, [this] { selectPicture(); });
    addFields();
    addTopicList();
    App::playSound(SOUNDID::DialogOpen);
    return true;
}

void DialogService::addFields()
{
    const std::string contact = ProfileSqlite::getInstance()->getString(kContactKey);
    const std::string contactHint = localized("hint_service_contact");
    EditBoxSpec contactBox = kContactBox;
    contactBox.text = contact;
    contactBox.placeholder = contactHint;
    addEditBox(this, contactBox);
    const std::string messageHint = localized("hint_service_message");
    EditBoxSpec messageBox = kMessageBox;
    messageBox.placeholder = messageHint;
    addEditBox(this, messageBox);
}

// Until a topic is chosen the field shows the list's title, while the first topic counts as chosen.
void DialogService::addTopicList()
{
    topics_ = CSpinnerEx::create(kGameFont);
    topics_->setName("type");
    topics_->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    topics_->setPosition(kTopicArea.origin);
    topics_->setContentSize(kTopicArea.size);
    topics_->setFontSize(kListFontSize);
    topics_->setItems(topicNames());
    topics_->setText(localized("service_type_0"));
    setListBar(*topics_, localized("service_type_0"), kListFontSize);
    topics_->setRowFontSize(kListFontSize);
    topics_->setListSize(kListSize.width, kListSize.height);
    addChild(topics_, 1);
    addButton(this, kOpenList, [this] { topics_->show(); });
}

std::string DialogService::boxText(std::string_view name) const
{
    const auto* box = getChildByName<ui::EditBox>(name);
    return box ? box->getText() : std::string();
}

void DialogService::onButtonOK()
{
    acknowledgeInput();
    if (sending_)
        return;
    const std::string contact = boxText("contact");
    if (runDiagnostic(contact)) {
        finish(kCommandDone);
        return;
    }
    const int topic = topics_ ? topics_->getSelectedIndex() : CSpinnerEx::kNoItem;
    const std::string message = boxText("message");
    if (const std::string refused = refusal(topic, contact, message); !refused.empty()) {
        showToast(refused, kRefusalSeconds, ToastType::Failure);
        return;
    }
    // Kept even when the message then fails, so that it need not be typed again.
    ProfileSqlite::getInstance()->setString(kContactKey, contact);
    sending_ = true;
    HttpData::sendService(topic + 1, contact, message, picture_,
                          replyTo(this, [this](const WebReply& reply) { onServiceResult(reply); }));
}

std::string DialogService::refusal(int topic, const std::string& contact, const std::string& message) const
{
    if (topic < 0)
        return localized("service_error1");
    if (contact.empty())
        return localized("service_error2");
    if (message.empty())
        return localized("service_error3");
    if (const int64_t wait = lastSendTime + kSecondsBetweenMessages - Function::nowSeconds(); wait > 0)
        return localized("service_error5", static_cast<int>(wait));
    return {};
}

void DialogService::onServiceResult(const WebReply& reply)
{
    sending_ = false;
    const std::string& message = reply.msg();
    if (!reply.succeeded()) {
        showToast(message.empty() ? localized("service_error4") : message, kReplySeconds, ToastType::Failure);
        return;
    }
    lastSendTime = Function::nowSeconds();
    showToast(message.empty() ? localized("service_success") : message, kReplySeconds, ToastType::Success);
    finish(DialogResult::Confirm);
}
