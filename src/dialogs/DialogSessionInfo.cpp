#include "dialogs/DialogSessionInfo.h"

#include "app/App.h"
#include "foundation/Language.h"
#include "foundation/core/FormatText.h"
#include "platform/engine/render/DrawNode.h"
#include "widgets/Buttons.h"
#include "widgets/CScrollText.h"

#include <fmt/format.h>

using namespace ax;

namespace {

constexpr Color4B kBoxColor{0xDA, 0xF1, 0xFF, 0xFF};
constexpr Color4B kValueColor{0x16, 0x1A, 0x36, 0xFF};
constexpr Color4B kBarColor{0x16, 0xA9, 0xDF, 0xFF};
constexpr Color4B kCaptionOutline{0x0B, 0x16, 0x60, 0xFF};
constexpr float kCornerRadius = 5;
constexpr Rect kProgressBox{277, 258, 510, 53};
constexpr Rect kNoteBox{177, 116, 609, 53};

/// At this place and size its top passes about 20 over the lower edge of the header, and its bottom stands about 8
/// above the caption below it.
/// The number and the winds are stacked in the middle of it rather than anchored at fixed heights: on our plate, a
/// number standing at 20 and winds hanging from 32 overlap, and the two lines of the English winds would run off the
/// plate onto the caption below.
constexpr Placement kTablePicture{.position = {134, 467}, .scale = 1.8f, .name = "table"};
constexpr LabelSpec kTableNumber{.size = 40,
                                 .outline = kBlackOutline,
                                 .anchor = Vec2::ANCHOR_MIDDLE_TOP,
                                 .box = {84, 0},
                                 .wrap = false,
                                 .name = "number"};
constexpr LabelSpec kWinds{.size = 22,
                           .color = Color4B::YELLOW,
                           .outline = kBlackOutline,
                           .anchor = Vec2::ANCHOR_MIDDLE_TOP,
                           .box = {100, 0},
                           .lineSpacing = 23,
                           .name = "winds"};

constexpr LabelSpec kValue{.size = 40, .color = kValueColor, .outline = {Color4B::WHITE, 2}};
/// A value keeps this far inside its box, so that a long one that shrinks to fit does not meet the caption before it.
constexpr float kValueInset = 8;
constexpr LabelSpec kCaption{.size = 40, .outline = {kCaptionOutline, 3}};

std::string windText(int digit)
{
    return localized(fmt::format("game_home{}", digit - 1));
}

Rect insideValueBox(const Rect& box)
{
    return {box.origin.x + kValueInset, box.origin.y, box.size.width - 2 * kValueInset, box.size.height};
}

DrawNode* addBox(Node* parent, const Rect& area, Color4B color)
{
    auto* box = DrawNode::create();
    box->drawSolidRoundedRect(Vec2::ZERO, area.size.toVec2(), kCornerRadius, 20, color);
    box->setContentSize(area.size);
    box->setPosition(area.origin);
    parent->addChild(box);
    return box;
}

} // namespace

DialogSessionInfo* DialogSessionInfo::createDialog(BaseScene* scene, const LobbySessionInfo& info)
{
    return autoreleased(new DialogSessionInfo(scene, info));
}

DialogSessionInfo::DialogSessionInfo(BaseScene* scene, const LobbySessionInfo& info) : ResultDialog(scene), info_(info)
{
    setName("sessionInfoDialog");
}

bool DialogSessionInfo::create()
{
    setBackground("dialog1.png");
    const bool joinable = info_.joinable != 0;
    addButton(this, cancelButtonAt({joinable ? 274 : getWidth() / 2, 62}), [this] { onButtonCancel(); });
    if (joinable) {
        ButtonSpec join = okButtonAt({571, 62});
        join.frames = "btnjoin";
        join.name = "join";
        addButton(this, join, [this] { onButtonOK(); });
    }
    addLabel(this, localized("title_sessioninfo"),
             {.size = 42,
              .outline = kBlackOutline,
              .position = {421, 536},
              .anchor = Vec2::ANCHOR_MIDDLE_BOTTOM,
              .box = {760, 68},
              .name = "title"});
    addTablePicture();
    addRow("tableinfo_speed", {229, 462, 118, 64}, {351, 467, 145, 53},
           localized(fmt::format("lobby_speed{}", info_.speed)));
    // Its box ends before the frame's upper right ornament.
    addRow("tableinfo_round", {522, 462, 118, 64}, {644, 467, 140, 53},
           localized(fmt::format("lobby_round{}", info_.rounds)));
    addRow("tableinfo_ditai", {229, 395, 118, 64}, {351, 399, 436, 53},
           formatText(localized("game_ditai"), info_.base, info_.tai));
    addRow("tableinfo_time", {50, 324, 218, 64}, {277, 327, 510, 53}, info_.time);
    addProgress();
    addRow("tableinfo_count", {50, 184, 218, 64}, {277, 189, 510, 53}, std::to_string(info_.count));
    addNote();
    App::playSound(SOUNDID::DialogOpen);
    return true;
}

void DialogSessionInfo::addTablePicture()
{
    Sprite* picture = addSprite(this, atlasMisc, fmt::format("table{}", info_.tableKind), kTablePicture);
    Label* number = addLabel(picture, std::to_string(info_.sessionId), kTableNumber);
    Label* winds = addLabel(
        picture, formatText(localized("game_homewind"), windText(info_.wind / 10), windText(info_.wind % 10)), kWinds);
    // The English winds take two lines, the Chinese one: the number stands above them, and the two in the middle.
    const float numberHeight = number->getContentSize().height;
    const float top = (picture->getHeight() + numberHeight + winds->getContentSize().height) / 2;
    number->setPosition(picture->getWidth() / 2, top);
    winds->setPosition(picture->getWidth() / 2, top - numberHeight);
    if (info_.ipWarning != 0)
        addSprite(picture, atlasMisc, "ipwarning", {.position = {90, 60}, .scale = 0.55f});
    if (info_.locked != 0)
        addSprite(picture, atlasMisc, "lock", {.position = {10, 58}, .scale = 0.5f});
}

void DialogSessionInfo::addRow(std::string_view caption, const Rect& captionArea, const Rect& box,
                               const std::string& value)
{
    addBox(this, box, kBoxColor);
    addLabel(this, value, kValue.filling(insideValueBox(box)).named(caption));
    addLabel(this, localized(caption), kCaption.filling(captionArea));
}

void DialogSessionInfo::addProgress()
{
    addBox(this, kProgressBox, kBoxColor);
    const float filled = kProgressBox.size.width * std::min<uint8_t>(info_.progress, 100) / 100;
    if (filled > 0)
        addBox(this, {kProgressBox.origin, {filled, kProgressBox.size.height}}, kBarColor)->setName("progressbar");
    addLabel(this, formatText(localized("tableinfo_progressinfo"), info_.progress),
             kValue.filling(insideValueBox(kProgressBox)).named("tableinfo_progress"));
    addLabel(this, localized("tableinfo_progress"), kCaption.filling({50, 254, 218, 64}));
}

void DialogSessionInfo::addNote()
{
    addBox(this, kNoteBox, kBoxColor);
    auto* note = CScrollText::create(kNoteBox, true);
    note->setTextColor(kValueColor);
    note->setFontSize(40);
    note->enableBold();
    note->setString(info_.note);
    note->setName("tableinfo_note");
    addChild(note, 1);
    addLabel(this, localized("tableinfo_note"), kCaption.filling({50, 113, 118, 64}));
}
