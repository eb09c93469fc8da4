/*
 * Shows a player's card in two steps. create() builds the frame and the OK button and asks for the
 * data through the reply cache; onPlayerInfoReply then collects the records and lets showInfo
 * build the rest. Until a reply succeeds recordList_ stays null, and a failed one leaves a bare
 * card that can still be closed. The list draws its rows from records_, so that must be filled
 * before showInfo and stay unchanged while the list is shown.
 */
#include "dialogs/DialogPlayerInfo.h"

#include "app/App.h"
#include "app/WebReply.h"
#include "assets/Global.h"
#include "foundation/Clipping.h"
#include "foundation/Language.h"
#include "net/HttpData.h"
#include "platform/engine/render/ClippingNode.h"
#include "widgets/Avatar.h"
#include "widgets/Buttons.h"
#include "widgets/CScrollText.h"
#include "widgets/FigureRow.h"
#include "widgets/ListView.h"

#include <fmt/format.h>

using namespace ax;

namespace {

constexpr Color4B kInk{0x31, 0x30, 0x48, 0xFF};
constexpr Color4B kBoxColor{0xA4, 0xC6, 0xE4, 0xFF};
constexpr Size kPictureSize{200, 200};
constexpr Size kTextBoxSize{220, 160};
constexpr Size kListSize{530, 428};
constexpr FigureRowStyle kRowStyle{.size = {530, 60}, .even = kBoxColor, .odd = Color4B::WHITE, .ink = kInk};
constexpr float kLevelScale = 0.69f;

constexpr LabelSpec kCaption{.size = 32, .outline = {kInk, 2}, .italic = true, .align = Align::Left};
constexpr LabelSpec kTime{.size = 26, .color = kInk, .fill = {5, 0, 210, 40}, .align = Align::Left};

// Compares ranges instead of using isalnum, so neither the locale nor the sign of char matters;
// the bytes of a non-ASCII UTF-8 character fall in no range.
bool isPlain(char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '_';
}

ClippingNode* addClip(Node* parent, Size size, Vec2 place)
{
    ClippingNode* clip = createClippingRect(size);
    // The clipping node ignores its anchor.
    clip->setPosition(place);
    parent->addChild(clip);
    return clip;
}

} // namespace

DialogPlayerInfo* DialogPlayerInfo::createDialog(BaseScene* scene, const std::string& key, PlayerPool pool)
{
    return autoreleased(new DialogPlayerInfo(scene, key, pool));
}

DialogPlayerInfo::DialogPlayerInfo(BaseScene* scene, std::string key, PlayerPool pool)
    : BaseDialog(scene), key_(std::move(key)), pool_(pool)
{
    setName("playerCard");
}

std::string DialogPlayerInfo::cacheName(std::string_view key)
{
    std::string name = "playerinfo";
    // "%" is itself escaped, so two different keys cannot share a name: "a/b" ends in "a%2Fb",
    // while "a%2Fb" ends in "a%252Fb". Without the cast, a byte above 0x7F would be formatted as a
    // negative number where char is signed.
    for (const char byte : key)
        name += isPlain(byte) ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<uint8_t>(byte));
    return name;
}

bool DialogPlayerInfo::create()
{
    setBackground("dialog1.png");
    addSprite(this, atlasLocale, "titleplayInfo", {.position = {421, 540}, .anchor = Vec2::ANCHOR_MIDDLE_BOTTOM});
    // The button is made without its own feedback, because close() calls acknowledgeInput for the
    // button and the keyboard alike.
    addButton(this,
              {.atlas = &atlasLocale,
               .frames = "btnok",
               .position = {getWidth() / 2, 62},
               .name = "ok",
               .focusOrder = 1,
               .feedback = false},
              [this] { close(); });
    const auto type = static_cast<uint8_t>(pool_);
    // The request carries its own copies of the pool and the key; only the reply handler uses the
    // dialog.
    requestCached(
        this, cacheName(key_),
        [type, key = key_](Http::Callback callback) { HttpData::getPlayerInfo(type, key, std::move(callback)); },
        [this](const WebReply& reply) { onPlayerInfoReply(reply); },
        pool_ == PlayerPool::Online ? LostSession::Leave : LostSession::Ignore);
    App::playSound(SOUNDID::PopUp);
    return true;
}

void DialogPlayerInfo::close()
{
    acknowledgeInput();
    hide();
}

void DialogPlayerInfo::onPlayerInfoReply(const WebReply& reply)
{
    if (!reply.succeeded())
        return;
    std::string nickname;
    std::string time;
    int level = 0;
    int icon = 0;
    // The elements may come in any order, and a record without a name is left out. With no "info"
    // element the name and time stay empty and the level stays 0, so no level picture is added.
    for (const XmlNode& element : reply.root()->children) {
        if (element.name == "info") {
            nickname = element.text;
            icon = XmlHandler::toInt(element.attribute("icon"));
            level = XmlHandler::toInt(element.attribute("rank"));
            time = element.attribute("time");
        } else if (element.name == "record" && element.attributes.contains("name")) {
            records_.push_back({element.attribute("name"), element.text});
        }
    }
    showInfo(nickname, time, level, icon);
}

void DialogPlayerInfo::showInfo(const std::string& nickname, const std::string& time, int level, int icon)
{
    const bool online = pool_ == PlayerPool::Online;
    ClippingNode* pictureClip = addClip(this, kPictureSize, {54, 330});
    // Read as 64 bits, so that a member's number above 2147483647 survives the cast. An offline
    // player's key is no member's number, so 0 is passed in its place below.
    const auto userId = static_cast<uint32_t>(XmlHandler::toInt64(key_));
    addOtherPlayer(pictureClip, icon, online ? userId : 0, online,
                   {.position = {100, 100}, .size = kPictureSize, .name = "picture"});
    // Centred on the clipped picture: 54 + 200 / 2 = 154 and 330 + 200 / 2 = 430. At 210 it
    // reaches 5 beyond each edge of the picture and is added after it, so it covers the cut edges.
    addSprite(this, atlasMisc, "memberavatar", {.position = {154, 430}, .size = {210, 210}});
    if (level > 0)
        addSprite(this, atlasMisc, fmt::format("level{}", level),
                  {.position = {54, 270}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .scale = kLevelScale, .name = "level"});

    // Four lines of 40 fill the box's height of 160: a caption at 120, the name at 80, a caption
    // at 40 and the time at 0.
    ClippingNode* textBox = addClip(this, kTextBoxSize, {44, 104});
    addPlate(textBox, {Vec2::ZERO, kTextBoxSize}, kBoxColor);
    addLabel(textBox, localized("playerinfo_nickname"), kCaption.filling({5, 120, 210, 40}));
    CScrollText* name = CScrollText::create({5, 80, 210, 40}, true);
    name->setTextColor(kInk);
    name->setFontSize(28);
    name->setAlignment(TextHAlignment::LEFT);
    name->setString(nickname);
    name->setName("nickname");
    textBox->addChild(name, 1);
    addLabel(textBox, localized("playerinfo_create"), kCaption.filling({5, 40, 210, 40}));
    addLabel(textBox, time, kTime.named("created"));

    // The list keeps no copy of the records; its callbacks read them through the dialog. About
    // seven rows of 60 fit into its height of 428.
    recordList_ = ListView::create(kListSize, {.count = [this] { return records_.size(); },
                                               .height = kRowStyle.size.height,
                                               .fill =
                                                   [this](Node& row, size_t index) {
                                                       fillFigureRow(row, records_[index].name, records_[index].value,
                                                                     index, kRowStyle);
                                                   }});
    recordList_->setPosition(283, 106);
    recordList_->setName("records");
    addChild(Global::clipScrollView(recordList_));
}

// Confirm and cancel keys do the same, as the card offers no choice. Other keys are reported as
// not handled.
bool DialogPlayerInfo::onKeyboard(KeyAction, KeyCode key)
{
    if (!isCancelKey(key) && !isConfirmKey(key))
        return false;
    close();
    return true;
}

bool DialogPlayerInfo::onMouseScroll(float, float y)
{
    // There is no list to scroll before a reply has succeeded.
    if (recordList_) {
        recordList_->scrollByNotches(y);
    }
    return false;
}
