/*
 * Builds a dialog with an upload half and a download half, and carries the profile to the server
 * and back. An upload goes from a confirmation through a dump of the profile to a web request,
 * whose static reply handler empties the profile before it stores the code and its time. A
 * download sends the typed code and writes the reply into the profile, key by key from a classic
 * text or as a script. TransferCode and TransferTime outlive the dialog in the profile and decide,
 * when it is built, whether a code or the upload button is shown.
 */
#include "member/DialogTransfer.h"

#include "app/App.h"
#include "app/BaseScene.h"
#include "app/MenuScenes.h"
#include "app/WebReply.h"
#include "dialogs/DialogMessage.h"
#include "foundation/Configuration.h"
#include "foundation/Language.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Function.h"
#include "foundation/core/Text.h"
#include "net/HttpData.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/base/Base64.h"
#include "widgets/Buttons.h"
#include "widgets/EditBoxes.h"

#include <fmt/format.h>

#include <cstdlib>

using namespace ax;

namespace {

// Goes to HttpData::transferRecord as its first argument: Upload carries the dump, Download the
// typed code and Acknowledge the uid of the record that was taken over.
enum TransferAct { Upload = 0, Download = 1, Acknowledge = 2 };

// Life of a code, counted from TransferTime. The validity test and the countdown both use it and
// must agree on the moment it ends.
constexpr int64_t kCodeSeconds = 3600;
// Only the notice that carries the code after an upload holds its OK back; the download's notice
// passes 0.
constexpr int kOkDelaySeconds = 5;
constexpr float kFailureSeconds = 3;
constexpr Rect kCodeBox{31, 368, 780, 90};
constexpr Color4B kCodeBoxColour{219, 241, 255, 255};
constexpr Color4B kCodeInk{65, 71, 121, 255};
constexpr LabelSpec kHeading{.size = 44, .color = {12, 21, 96, 255}, .box = {780, 56}};

/// The classic record's keys, "r1" to "r22" in this order.
constexpr std::string_view kClassicKeys[] = {
    "Games_Point",  "Games_TotalRound", "Games_Zhimo",    "Games_Hu",        "Games_Lose",   "Games_Gun",
    "Games_WinTai", "Games_LoseTai",    "Games_WinPoint", "Games_LosePoint", "Games_Play",   "Games_TotalTime",
    "Games_Point1", "Games_Point2",     "Games_Point3",   "Games_Point4",    "Games_Point5", "Games_Point6",
    "Games_Point7", "Games_Point8",     "Games_Point9",   "Games_Point10"};
// Counts from one as the keys do: "r13" is index 12, Games_Point1. From here to "r22" the two
// amounts below apply.
constexpr size_t kFirstComputerKey = 13;
constexpr int64_t kComputerStartPoints = 100000;
constexpr int64_t kComputerLowestPoints = 10000;
/// What the nickname's text begins with once it is decoded.
constexpr std::string_view kNicknameMarker = "MORWICK";
/// Base64 decodes whole groups of this many characters; a shorter value decodes to nothing.
constexpr size_t kBase64Group = 4;

ProfileSqlite& profile()
{
    return *ProfileSqlite::getInstance();
}

// A time of 0 or less means that there is no code. With an upload at 1000 the code holds at 4599
// and has ended at 4600, the same second in which updateCountdown clears its text.
bool isCodeValid(int64_t time)
{
    return time > 0 && time + kCodeSeconds > Function::nowSeconds();
}

/// Every road out of a transfer leads to the log-in scene, where the record is taken up afresh. The reply may come
/// after the dialog has closed and while one scene gives way to the next, so the outcome waits in the queue for the
/// scene that can show it.
void showOutcome(const std::string& title, const std::string& text, int okDelay)
{
    BaseScene::postNotice(
        {.type = NoticeType::Text, .title = title, .text = text, .okDelaySeconds = okDelay, .onClosed = [] {
             App::showSceneLoading();
             // The running scene is asked for when the notice closes, not when the reply arrives,
             // because another scene may have taken over in between.
             BaseScene::switchScene(BaseScene::running(), createMenuScene(MenuMode::Login), Color3B::BLACK);
         }});
}

void showFailure(const std::string& message)
{
    // An empty message gives the general text, which onUploadResult relies on when it passes {}.
    BaseScene::postToast(message.empty() ? localized("transfer_failed") : message, kFailureSeconds, ToastType::Failure);
}

// A missing element and an empty one both give an empty text, so the callers test for emptiness
// alone. Call it only once reply.succeeded() holds, as both handlers do, because the root is used
// directly.
std::string childText(const WebReply& reply, std::string_view name)
{
    const XmlNode* child = reply.root()->child(name);
    return child ? child->text : std::string();
}

void importNickname(std::string value)
{
    replaceAll(value, "@", "+");
    // The classic text parts key and value at '=', so base64 padding arrives as '#' and has to be
    // turned back before decoding.
    replaceAll(value, "#", "=");
    const Data decoded = value.size() < kBase64Group ? Data() : base64Decode(value);
    // There are three outcomes. A value that does not decode is stored as it stands after the
    // replacements; one that decodes to "MORWICKAnn" stores "Ann"; one that decodes without the
    // marker stores nothing, and the nickname of the profile stays.
    if (decoded.empty())
        profile().setString("Games_Nickname", value);
    else if (const std::string text(decoded.text()); text.starts_with(kNicknameMarker))
        profile().setString("Games_Nickname", text.substr(kNicknameMarker.size()));
}

/// The record replaces the whole profile, except where the game connects: the addresses stay this device's own.
bool importRecord(std::string_view script)
{
    return profile().execScript(script, false, Configuration::isAddressKey);
}

} // namespace

DialogTransfer* DialogTransfer::createDialog(BaseScene* scene)
{
    return autoreleased(new DialogTransfer(scene));
}

DialogTransfer::DialogTransfer(BaseScene* scene) : ResultDialog(scene)
{
    setName("transferDialog");
}

bool DialogTransfer::create()
{
    setBackground("dialog1.png");
    addSprite(this, atlasLocale, "titletransfer", {.position = {getWidth() / 2, 575}});
    addUploadPart();
    addDownloadPart();
    ButtonSpec cancel = cancelButtonAt({getWidth() / 2, 60});
    // The focus runs down the dialog: upload 1, code box 2, send 3, cancel 4. Number 1 is absent
    // while a code is shown.
    cancel.focusOrder = 4;
    addButton(this, cancel, [this] { onButtonCancel(); });
    App::playSound(SOUNDID::DialogOpen);
    return true;
}

bool DialogTransfer::onKeyboard(KeyAction, KeyCode key)
{
    if (!isCancelKey(key) && !isConfirmKey(key))
        return false;
    onButtonCancel();
    return true;
}

// The choice between code and button is made once, at building time. When the hour ends with the
// dialog open, only the countdown empties; the button returns with the next dialog that is built.
void DialogTransfer::addUploadPart()
{
    const float middle = getWidth() / 2;
    addLabel(this, localized("transfer_title1"), kHeading.at({middle, 492}));
    addPlate(this, kCodeBox, kCodeBoxColour, 10);
    const Vec2 boxMiddle = kCodeBox.origin + Vec2(kCodeBox.size.width, kCodeBox.size.height) / 2;
    const std::string code = profile().getString("TransferCode");
    if (isCodeValid(profile().getInt64("TransferTime")) && !code.empty()) {
        addLabel(this, code, {.size = 55, .color = kCodeInk, .position = boxMiddle, .name = "code"});
        Label* countdown = addLabel(this, "",
                                    {.size = 22,
                                     .color = Color4B::BLACK,
                                     .position = {kCodeBox.getMaxX() - 10, kCodeBox.origin.y + 6},
                                     .anchor = Vec2::ANCHOR_BOTTOM_RIGHT,
                                     .name = "countdown"});
        // Fills the label at once, since the repeated action below waits a second before its first
        // call.
        updateCountdown(countdown);
        // The action runs on the label, a child of this dialog, and ends with it, so both captured
        // pointers are valid whenever it fires.
        countdown->runAction(RepeatForever::create(Sequence::create(
            DelayTime::create(1), CallFunc::create([this, countdown] { updateCountdown(countdown); }))));
    } else {
        addButton(
            this,
            {.atlas = &atlasLocale, .frames = "btnupload", .position = boxMiddle, .name = "upload", .focusOrder = 1},
            [this] { onButtonUpload(); });
    }
    addLabel(this, localized("transfer_note1"),
             {.size = 26, .color = {200, 55, 45, 255}, .position = {middle, 334}, .box = {780, 50}});
}

void DialogTransfer::addDownloadPart()
{
    const float middle = getWidth() / 2;
    addLabel(this, localized("transfer_title2"), kHeading.at({middle, 270}));
    codeBox_ = addEditBox(this, {.area = {middle - 330, 164, 470, 56},
                                 .background = "inputbox2",
                                 .fontSize = 30,
                                 .align = TextHAlignment::CENTER,
                                 .placeholder = localized("transfer_note2"),
                                 .placeholderSize = 32,
                                 .name = "entercode",
                                 .focusOrder = 2});
    pressOnReturn(codeBox_, addButton(this,
                                      {.atlas = &atlasLocale,
                                       .frames = "btnsend",
                                       .position = {middle + 260, 192},
                                       .name = "send",
                                       .focusOrder = 3},
                                      [this] { onButtonDownload(); }));
}

// The largest unit above zero picks the text. With an upload at 1000 and the clock at 1090, 3510
// seconds remain, so "time_spend3" gets 58 and 30. The days are reached only when the clock reads
// at least 23 hours before the stored time.
void DialogTransfer::updateCountdown(Label* label)
{
    const int64_t remaining = profile().getInt64("TransferTime") + kCodeSeconds - Function::nowSeconds();
    if (remaining <= 0) {
        label->setString("");
        // Ends the repeating action that made this call, as nothing is left to count.
        label->stopAllActions();
        return;
    }
    const DurationParts parts = Function::splitSeconds(remaining);
    if (parts.days > 0)
        label->setString(localized("time_spend1", parts.days, parts.hours, parts.minutes, parts.seconds));
    else if (parts.hours > 0)
        label->setString(localized("time_spend2", parts.hours, parts.minutes, parts.seconds));
    else if (parts.minutes > 0)
        label->setString(localized("time_spend3", parts.minutes, parts.seconds));
    else
        label->setString(localized("time_spend4", parts.seconds));
}

void DialogTransfer::onButtonUpload()
{
    BaseScene* scene = getScene();
    if (!scene)
        return;
    auto* box = DialogMessage::createDialog(scene, DialogMessage::kOk | DialogMessage::kCancel,
                                            localized("transfer_uploadtitle"), localized("transfer_upload"));
    // The reference keeps this dialog alive until the question is answered, even if it has closed
    // by then.
    box->onResult = [self = RefPtr(this)](DialogMessage*, DialogResult result) {
        if (result == DialogResult::Confirm)
            self->sendUpload();
    };
    box->show();
}

// The dump is taken after the confirmation, so it holds the profile as it is at sending. If it
// fails, no request goes out and the profile stays as it was.
void DialogTransfer::sendUpload()
{
    std::string script;
    if (!profile().dumpSql(script))
        return;
    HttpData::transferRecord(Upload, 0, "", Data(script), replyTo(this, onUploadResult));
}

void DialogTransfer::onUploadResult(const WebReply& reply)
{
    const std::string code = reply.succeeded() ? childText(reply, "code") : std::string();
    // Without a code the record could not be fetched again, so the profile is left untouched.
    if (code.empty()) {
        showFailure({});
        return;
    }
    // Clearing has to come first, or it would wipe the code and time stored next. The hour counts
    // from the arrival of this reply.
    profile().clear();
    profile().setString("TransferCode", code);
    profile().setInt64("TransferTime", Function::nowSeconds());
    profile().setBool("Restore", false);
    showOutcome(localized("transfer_uploadtitle"), localized("transfer_uploadsucces", code), kOkDelaySeconds);
}

void DialogTransfer::onButtonDownload()
{
    BaseScene* scene = getScene();
    const std::string code = codeBox_ ? codeBox_->getText() : std::string();
    if (!scene || code.empty())
        return;
    auto* box = DialogMessage::createDialog(scene, DialogMessage::kOk | DialogMessage::kCancel,
                                            localized("transfer_downloadtitle"), localized("transfer_downloadconfirm"));
    // The code is captured by value, so later changes in the box do not alter what is sent.
    box->onResult = [self = RefPtr(this), code](DialogMessage*, DialogResult result) {
        if (result == DialogResult::Confirm)
            self->sendDownload(code);
    };
    box->show();
}

void DialogTransfer::sendDownload(const std::string& code)
{
    HttpData::transferRecord(Download, 0, code, {}, replyTo(this, onDownloadResult));
}

// The script replaces the profile only when every line of it succeeds; the server hears of it only then.
void DialogTransfer::onDownloadResult(const WebReply& reply)
{
    if (!reply.succeeded()) {
        showFailure(reply.msg());
        return;
    }
    const std::string classic = childText(reply, "classic");
    const std::string record = childText(reply, "record");
    const int64_t uid = XmlHandler::toInt64(childText(reply, "uid"));
    // A classic text takes precedence and is not acknowledged. Otherwise importRecord stands last
    // in the condition, so the profile is not touched when the record is empty or the uid is not
    // positive.
    if (!classic.empty()) {
        importClassicRecord(classic);
    } else if (!record.empty() && uid > 0 && importRecord(record)) {
        // The reply handler is empty: the record is already in place, and the success notice does
        // not wait for the server.
        HttpData::transferRecord(Acknowledge, static_cast<int>(uid), "", {}, {});
    } else {
        showFailure(reply.msg());
        return;
    }
    showOutcome(localized("transfer_downloadtitle"), localized("transfer_downloadsucces"), 0);
}

// An item that does not fit is skipped by itself and the rest are still stored.
// "r1=25000&r13=0&r14=500" sets Games_Point to 25000, Games_Point1 to 100000 and Games_Point2 to
// 10000.
void DialogTransfer::importClassicRecord(std::string_view text)
{
    for (const std::string& item : splitString(text, "&")) {
        const std::vector<std::string> parts = splitString(item, "=");
        if (parts.size() != 2)
            continue;
        const auto& [key, value] = std::pair{parts[0], parts[1]};
        if (key == "r0") {
            importNickname(value);
            continue;
        }
        const size_t number = key.starts_with('r') ? std::strtoul(key.c_str() + 1, nullptr, 10) : 0;
        // Writing the number back and comparing rejects keys such as "r01" or "r1x", which strtoul
        // reads as 1. The range is tested too, since the number becomes an index below.
        if (number < 1 || number > std::size(kClassicKeys) || key != fmt::format("r{}", number))
            continue;
        // Figures are read as unsigned 32-bit numbers, so none is stored negative. A text without
        // digits gives 0, which counts as a fresh start for the keys from "r13" on.
        int64_t figure = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
        if (number >= kFirstComputerKey)
            figure = figure == 0 ? kComputerStartPoints : std::max(figure, kComputerLowestPoints);
        profile().setInt64(kClassicKeys[number - 1], figure);
    }
}
