#include "member/DialogRegister.h"

#include "app/App.h"
#include "app/WebReply.h"
#include "dialogs/DialogMessage.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "net/HttpData.h"
#include "platform/engine/actions/Actions.h"
#include "widgets/Buttons.h"
#include "widgets/EditBoxes.h"

using namespace ax;

namespace {

struct FieldLayout
{
    std::string_view name;
    std::string_view caption;
    Rect area;
    float fontSize;
    int focusOrder;
    /// The placeholder's key; empty for none.
    std::string_view placeholder;
};

// Indexed by `DialogRegister::Field`: name, telephone, ID card, e-mail and address. The first row stands below the
// frame's upper corner ornaments, which the right column's boxes would otherwise run into.
constexpr FieldLayout kFields[] = {
    {"name", "register_name", {200, 446, 210, 38}, 32, 1, {}},
    {"tel", "register_tel", {600, 396, 210, 38}, 30, 4, {}},
    {"icno", "register_icno", {200, 396, 210, 38}, 30, 3, {}},
    {"email", "register_email", {600, 446, 210, 38}, 30, 2, "hint_service_contact"},
    {"address", "register_address", {200, 346, 610, 38}, 30, 5, {}},
};
constexpr float kPlaceholderSize = 32;
constexpr Color4B kOutline = Color4B::BLACK;
constexpr Color4B kFlag{224, 32, 32, 255};
constexpr float kFlagSeconds = 0.5f;
constexpr float kFlagGrowth = 1.5f;

constexpr LabelSpec kCaption{
    .size = 30, .color = Color4B::BLACK, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .box = {170, 40}, .align = Align::Right};
/// The caption's frame starts here in the column of a box that starts at the left column's x.
constexpr float kLeftCaptionX = 20;
constexpr float kRightCaptionX = 420;
constexpr float kLeftColumnX = 200;

constexpr LabelSpec kNote{.size = 30,
                          .color = {120, 71, 65, 255},
                          .anchor = Vec2::ANCHOR_BOTTOM_LEFT,
                          .box = {780, 34},
                          .align = Align::Left};
constexpr std::string_view kNotes[] = {"register_note1", "register_note2", "register_note3", "register_note4",
                                       "register_note5"};
constexpr float kNoteY[] = {250, 215, 180, 145, 110};
constexpr float kNoteX = 34;

constexpr Vec2 kPointOption{210, 310};
constexpr float kPointOptionScale = 0.8f;
constexpr float kOptionGap = 20;

constexpr Vec2 kOkPlace{571, 62};
constexpr Vec2 kCancelPlace{274, 62};

/// A rectangle of that size drawn in its own space, for a box's outline.
DrawNode* outline(Size size, Color4B color, float thickness)
{
    DrawNode* node = DrawNode::create();
    node->setContentSize(size);
    node->drawRect(Vec2::ZERO, {size.width, size.height}, color, thickness);
    return node;
}

} // namespace

DialogRegister* DialogRegister::createDialog(BaseScene* scene)
{
    return autoreleased(new DialogRegister(scene));
}

DialogRegister::DialogRegister(BaseScene* scene) : ResultDialog(scene)
{
    setName("registerDialog");
}

bool DialogRegister::create()
{
    setBackground("dialog1.png");
    addLabel(this, localized("register_title"), DialogMessage::kTitle);
    for (int field = 0; field < kFieldCount; ++field)
        addField(static_cast<Field>(field));
    for (size_t note = 0; note < std::size(kNotes); ++note)
        addLabel(this, localized(kNotes[note]), kNote.at({kNoteX, kNoteY[note]}));
    addPointsOption();
    ButtonSpec ok = okButtonAt(kOkPlace);
    ok.focusOrder = 7;
    // The address is the last box of the form.
    pressOnReturn(box(Address), addButton(this, ok, [this] { onButtonOK(); }));
    ButtonSpec cancel = cancelButtonAt(kCancelPlace);
    cancel.focusOrder = 8;
    addButton(this, cancel, [this] { onButtonCancel(); });
    App::playSound(SOUNDID::DialogOpen);
    return true;
}

void DialogRegister::addField(Field field)
{
    const FieldLayout& layout = kFields[field];
    const float captionX = layout.area.origin.x == kLeftColumnX ? kLeftCaptionX : kRightCaptionX;
    addLabel(this, localized(layout.caption), kCaption.at({captionX, layout.area.origin.y}));
    ui::EditBox* box = addEditBox(this, {.area = layout.area,
                                         .fontSize = layout.fontSize,
                                         .placeholder = layout.placeholder.empty() ? "" : localized(layout.placeholder),
                                         .placeholderSize = kPlaceholderSize,
                                         .name = layout.name,
                                         .focusOrder = layout.focusOrder});
    box->addChild(outline(layout.area.size, kOutline, 1));
}

void DialogRegister::addPointsOption()
{
    pointOption_ = CCheckBox::create(atlasMisc.createSprite("check0"), atlasMisc.createSprite("check1"));
    addPlaced(this, pointOption_, {.position = kPointOption, .scale = kPointOptionScale, .name = "point"});
    addLabel(pointOption_, localized("register_exchange"),
             {.size = 32,
              .color = Color4B::BLACK,
              .position = {pointOption_->getWidth() + kOptionGap, pointOption_->getHeight() / 2},
              .anchor = Vec2::ANCHOR_MIDDLE_LEFT,
              .name = "exchange"});
    pointOption_->onChanged = [this](CCheckBox*, bool ticked) { onCheckPoint(ticked); };
}

// What was typed waits while the option is ticked; unticking brings it back over anything typed since.
void DialogRegister::onCheckPoint(bool ticked)
{
    for (int field = 0; field < kFieldCount; ++field) {
        ui::EditBox* edit = box(static_cast<Field>(field));
        if (!edit)
            continue;
        if (ticked) {
            saved_[field] = edit->getText();
            edit->setText("");
            edit->setPlaceHolder(localized("register_noneed"));
        } else {
            edit->setText(saved_[field]);
            edit->setPlaceHolder("");
        }
    }
}

ui::EditBox* DialogRegister::box(Field field) const
{
    return getChildByName<ui::EditBox>(kFields[field].name);
}

std::string DialogRegister::text(Field field) const
{
    const ui::EditBox* edit = box(field);
    return edit ? edit->getText() : std::string();
}

void DialogRegister::onButtonOK()
{
    acknowledgeInput();
    if (pointOption_ && pointOption_->isChecked()) {
        confirm("register_confirmexchange", Kind::Points, {});
        return;
    }
    // Only emptiness is checked, and blanks are content.
    for (const Field field : {Name, Tel, Address, Email, Icno}) {
        if (text(field).empty()) {
            flagEmpty(box(field));
            return;
        }
    }
    confirm("register_confirmsend", Kind::PersonalData,
            {text(Name), text(Tel), text(Icno), text(Email), text(Address)});
}

void DialogRegister::flagEmpty(ui::EditBox* edit)
{
    if (!edit)
        return;
    const Size size = edit->getContentSize();
    DrawNode* flag = outline(size, kFlag, 2);
    flag->setName("flag");
    flag->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    flag->setPosition({size.width / 2, size.height / 2});
    edit->addChild(flag);
    flag->runAction(Spawn::create(FadeOut::create(kFlagSeconds), ScaleTo::create(kFlagSeconds, kFlagGrowth)));
}

// The texts are those of the moment the question is asked.
void DialogRegister::confirm(const std::string& question, Kind kind, std::array<std::string, kFieldCount> texts)
{
    BaseScene* scene = getScene();
    if (!scene)
        return;
    auto* box = DialogMessage::createDialog(scene, DialogMessage::kOk | DialogMessage::kCancel, localized("app_name"),
                                            localized(question));
    box->onResult = [self = RefPtr(this), kind, texts = std::move(texts)](DialogMessage*, DialogResult result) {
        if (result == DialogResult::Confirm)
            self->send(kind, texts);
    };
    ask(box);
}

void DialogRegister::send(Kind kind, const std::array<std::string, kFieldCount>& texts)
{
    HttpData::sendRegister(static_cast<uint8_t>(kind),
                           replyTo(this, [this](const WebReply& reply) { onRegisterResult(reply); }), texts[Name],
                           texts[Tel], texts[Icno], texts[Address], texts[Email]);
}

void DialogRegister::onRegisterResult(const WebReply& reply)
{
    if (const std::string& message = reply.msg(); !message.empty())
        showToast(message, 2);
    if (!reply.succeeded())
        return;
    // Also when the dialog was closed meanwhile: the menu then offers the registration no more.
    MemberState::registerPrompt = false;
    finish(DialogResult::Confirm);
}
