/*
 * Exchanges coins for points against a table fetched from the server. `create` builds the page and
 * asks for the table; a choice from the list goes through `selectCoin`, and OK leads over a
 * question to `sendExchange`. Both requests end in `onExchangeReply`, where `askingTable_` tells
 * them apart. The chosen amount lives in the tag of the label "coinchange", and the balances in
 * `MemberState`, from which `updateBalance` refreshes the page.
 */
#include "dialogs/DialogExchange.h"

#include "app/App.h"
#include "app/WebReply.h"
#include "dialogs/DialogMessage.h"
#include "foundation/Language.h"
#include "foundation/MemberState.h"
#include "foundation/core/Text.h"
#include "net/HttpData.h"
#include "platform/engine/actions/Actions.h"
#include "widgets/Buttons.h"
#include "widgets/CSpinnerEx.h"

#include <algorithm>

using namespace ax;

namespace {

// The first argument of `HttpData::exchangeCoin`. Asking for the table goes with a coin amount of
// 0.
enum ExchangeAct { kAskTable = 0, kExchange = 1 };

constexpr Color4B kChoiceColour{0xEC, 0x00, 0x2A, 0xFF};
constexpr Vec2 kBagPlace{638, 192};
constexpr Size kBagSize{332, 256};
constexpr int kBagCount = 5;
constexpr float kArrowShift = 20;
constexpr float kPickerFontSize = 32;
constexpr Size kPickerSize{1280, 360};
constexpr float kToastSeconds = 3;

// Shared by both balances, each of which adds its own place and name.
constexpr LabelSpec kBalance{.size = 40, .box = {235, 46}};
constexpr LabelSpec kCoinChoice{
    .size = 36, .color = kChoiceColour, .position = {225, 168}, .box = {176, 42}, .name = "coinchange"};
constexpr LabelSpec kPointChoice{
    .size = 36, .color = kChoiceColour, .position = {770, 168}, .box = {254, 42}, .name = "pointchange"};

/// An input box from its two ends and a stretched middle, with its left end at `x`.
struct InputBox
{
    float x;
    float y;
};

constexpr InputBox kCoinBox{116, 142};
constexpr InputBox kPointBox{633, 142};
constexpr float kInputMiddleWidth = 215;
constexpr float kInputEndWidth = 32;

void addInputBox(Node* parent, InputBox box)
{
    addSprite(parent, atlasMisc, "inputbox1", {.position = {box.x, box.y}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT});
    addSprite(parent, atlasMisc, "inputbox2",
              {.position = {box.x + kInputEndWidth, box.y},
               .anchor = Vec2::ANCHOR_BOTTOM_LEFT,
               .size = {kInputMiddleWidth, 54}});
    // The right end is the left one mirrored. For the coin box it starts at 116 + 32 + 215 = 363.
    addSprite(parent, atlasMisc, "inputbox1",
              {.position = {box.x + kInputEndWidth + kInputMiddleWidth, box.y}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT})
        ->setFlippedX(true);
}

/// The picture of points for an entry: the larger the entry, the fuller the bag.
int bagFor(int index, size_t tableSize)
{
    // A table of fewer than five entries would divide by nothing.
    const int perBag = std::max(1, static_cast<int>(tableSize) / kBagCount);
    // The lower bound serves the first entries, whose division gives 0. In a table of 12, `perBag`
    // is 2: index 3 gives bag 1, index 6 gives 3 and index 11 gives 5.
    return std::clamp(index / perBag, 1, kBagCount);
}

} // namespace

DialogExchange* DialogExchange::createDialog(BaseScene* scene)
{
    return autoreleased(new DialogExchange(scene));
}

DialogExchange::DialogExchange(BaseScene* scene) : ResultDialog(scene)
{
    setName("exchange");
}

// The page is built before the request goes out, so the labels and buttons that the reply updates
// are there.
bool DialogExchange::create()
{
    addPage();
    askTable();
    App::playSound(SOUNDID::DialogOpen);
    return true;
}

void DialogExchange::addPage()
{
    // Comes first, because it sets the width from which `middle` is taken.
    setBackground("dialog2.png");
    const float middle = getContentSize().width / 2;
    addSprite(this, atlasLocale, "titleexchange", {.position = {middle, 501}, .anchor = Vec2::ANCHOR_MIDDLE_BOTTOM});
    addSprite(this, atlasMisc, "coinframe", {.position = {70, 414}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT});
    addLabel(this, MemberState::coins.toString(), kBalance.at({279, 453}).named("coinnow"));
    addSprite(this, atlasMisc, "pointframe", {.position = {590, 414}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .z = 1});
    addLabel(this, "0", kBalance.at({800, 453}).named("pointnow").with(&LabelSpec::z, 1));
    Sprite* arrow =
        addSprite(this, atlasMisc, "exchangearrow", {.position = {455, 261}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT});
    // The two moves cancel out, so the arrow returns to its place after each round.
    arrow->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(1, {kArrowShift, 0}), MoveBy::create(1, {-kArrowShift, 0}))));
    addSprite(this, atlasMisc, "coin", {.position = {169, 211}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT});
    // The table is still empty here, which `bagFor` turns into the first bag.
    showBag(0);
    addFields();
    ButtonSpec ok = okButtonAt({654, 65});
    ok.focusOrder = 3;
    // Disabled until `selectCoin` finds an entry that the member can pay for.
    addButton(this, ok, [this] { onButtonOK(); })->setEnabled(false);
    ButtonSpec cancel = cancelButtonAt({368, 65});
    cancel.focusOrder = 4;
    addButton(this, cancel, [this] { onButtonCancel(); });
    addButton(this, {.frames = "spinner", .position = {388, 169}, .name = "dropdown", .focusOrder = 5},
              [this] { onButtonSelectCoin(); });
    updateBalance();
}

void DialogExchange::addFields()
{
    addInputBox(this, kCoinBox);
    // The tag 0 stands for "nothing chosen", and `chosenCoin` reads it.
    addLabel(this, localized("exchange_coin"), kCoinChoice)->setTag(0);
    // Has a size but no frames and takes the label's place, so pressing the field opens the same
    // list as the button "dropdown". The points field below works alike.
    addButton(this, {.position = kCoinChoice.position, .size = kCoinChoice.box, .name = "coinfield", .focusOrder = 1},
              [this] { onButtonSelectCoin(); });
    addInputBox(this, kPointBox);
    addLabel(this, "0", kPointChoice);
    addButton(this,
              {.position = kPointChoice.position, .size = kPointChoice.box, .name = "pointfield", .focusOrder = 2},
              [this] { onButtonSelectCoin(); });
}

void DialogExchange::askTable()
{
    // Tells `onExchangeReply` to read the reply as the table. No exchange can be sent meanwhile,
    // as OK needs an entry of `table_`, which is empty until then.
    askingTable_ = true;
    HttpData::exchangeCoin(kAskTable, 0, replyTo(this, [this](const WebReply& reply) { onExchangeReply(reply); }));
}

uint16_t DialogExchange::chosenCoin() const
{
    const Node* coins = getChildByName("coinchange");
    return coins ? static_cast<uint16_t>(coins->getTag()) : 0;
}

// Opens the list with the current choice selected, or the first row when nothing is chosen yet. It
// can be called from outside, so it checks that the dialog is on show.
void DialogExchange::onButtonSelectCoin()
{
    if (!isShown())
        return;
    std::vector<std::string> rows;
    int preselected = 0;
    // One row for each entry, in the table's order, so the index that the list reports can go
    // straight to `selectCoin`.
    for (size_t index = 0; index < table_.size(); ++index) {
        rows.push_back(localized("exchange_unit", table_[index].coin, table_[index].point));
        if (table_[index].coin == chosenCoin())
            preselected = static_cast<int>(index);
    }
    CSpinnerEx* picker = CSpinnerEx::create(kGameFont, true);
    picker->setName("exchangeList");
    picker->setItems(rows);
    picker->setSelectedIndex(preselected);
    picker->setTitle(localized("title_exchange"), kPickerFontSize, Color4B::BLACK);
    picker->setOkButton(localized("btn_ok"), kPickerFontSize, Color4B::BLUE);
    picker->setCancelButton(localized("btn_cancel"), kPickerFontSize, Color4B::RED);
    picker->setRowFontSize(kPickerFontSize);
    picker->setListSize(kPickerSize.width, kPickerSize.height);
    // The list is the dialog's own child and goes with it: holding the dialog from there would keep both for ever.
    picker->onSelected = [this](CSpinnerEx*, int index) { selectCoin(index); };
    addChild(picker, 1);
    picker->show();
}

void DialogExchange::selectCoin(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= table_.size())
        return;
    const EXCHANGE& entry = table_[index];
    if (auto* coins = getChildByName<Label>("coinchange")) {
        // The tag and the text change together: the tag is what gets sent, the text what the
        // player sees.
        coins->setTag(entry.coin);
        coins->setString(std::to_string(entry.coin));
    }
    if (auto* points = getChildByName<Label>("pointchange"))
        points->setString(formatUnsignedWithCommas(entry.point));
    // With 30 coins, an entry of 50 can be chosen and looked at, but OK stays off.
    if (auto* ok = getChildByName<CButton>("ok"))
        ok->setEnabled(MemberState::coins.toInt64() >= entry.coin);
    showBag(index);
}

void DialogExchange::showBag(int index)
{
    // The new picture takes the same name, so the old one has to go first. On the first call there
    // is none to remove.
    removeChildByName("coinbag");
    addSprite(this, atlasMisc, "point" + std::to_string(bagFor(index, table_.size())),
              {.position = kBagPlace, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .size = kBagSize, .name = "coinbag"});
}

// The confirm keys also lead here, past the disabled button, so the choice is checked again. It
// must be set, affordable, in the table and worth some points; otherwise nothing happens.
void DialogExchange::onButtonOK()
{
    acknowledgeInput();
    const uint16_t coin = chosenCoin();
    const auto entry = std::ranges::find(table_, coin, &EXCHANGE::coin);
    // The test against `end()` has to stand before `entry->point`, which would otherwise read past
    // the table.
    if (coin == 0 || coin > MemberState::coins.toInt64() || entry == table_.end() || entry->point == 0)
        return;
    auto* question = DialogMessage::createDialog(getScene(), DialogMessage::kOk | DialogMessage::kCancel);
    question->setIcon(atlasLocale.createSprite("titleexchange"));
    question->setText(localized("exchange_confirm", coin, entry->point));
    // Holds the dialog while the question is open, and the amount by value rather than the
    // iterator into `table_`. The dialog may have closed in the meantime, hence `isShown`.
    question->onResult = [self = RefPtr(this), coin](DialogMessage*, DialogResult result) {
        if (result == DialogResult::Confirm && self->isShown())
            self->sendExchange(coin);
    };
    question->show();
}

// Sends only the coins; the points gained come back in the reply.
void DialogExchange::sendExchange(uint16_t coin)
{
    HttpData::exchangeCoin(kExchange, coin, replyTo(this, [this](const WebReply& reply) { onExchangeReply(reply); }));
}

// Takes the replies to both requests. The old table is dropped only for a successful answer, and a
// failed request for it passes without a toast.
void DialogExchange::onExchangeReply(const WebReply& reply)
{
    if (reply.succeeded()) {
        if (askingTable_)
            table_.clear();
        readReply(reply);
    } else if (!askingTable_) {
        // A refused exchange says why, when the server gave a reason.
        showToast(reply.msg().empty() ? localized("error_networkfailed") : reply.msg(), kToastSeconds,
                  ToastType::Failure);
    }
    // Cleared only after `readReply`, which still needs it to accept the entries. From here on
    // replies belong to exchanges.
    askingTable_ = false;
    updateBalance();
}

// Takes the balances as new totals, not as differences. Entries of the table count only while it
// was asked for.
void DialogExchange::readReply(const WebReply& reply)
{
    int64_t added = 0;
    for (const XmlNode& element : reply.root()->children) {
        if (element.name == "coin") {
            MemberState::coins = XmlHandler::toInt64(element.text);
        } else if (element.name == "exchange" && askingTable_) {
            table_.push_back({.coin = static_cast<uint16_t>(XmlHandler::toInt(element.attribute("coin"))),
                              .point = static_cast<uint32_t>(XmlHandler::toInt64(element.attribute("point")))});
        } else if (element.name == "point") {
            MemberState::points = XmlHandler::toInt64(element.text);
        } else if (element.name == "addpoint") {
            // Kept until the loop is over, so there is one toast wherever the element stands.
            // Without it, as when no points were added, there is none.
            added = XmlHandler::toInt64(element.text);
        }
    }
    if (added > 0) {
        showToast(reply.msg().empty() ? localized("txt_exchangecoin", added) : reply.msg(), kToastSeconds,
                  ToastType::Success);
    }
}

// Runs after each reply, failed ones included. If 60 of 100 coins were exchanged, 40 are left and
// OK goes off for the same entry. With nothing chosen, the button is left as it is.
void DialogExchange::updateBalance()
{
    if (auto* coins = getChildByName<Label>("coinnow"))
        coins->setString(MemberState::coins.toString());
    if (auto* points = getChildByName<Label>("pointnow"))
        points->setString(formatUnsignedWithCommas(MemberState::points.toUInt64()));
    // What is left may no longer cover the chosen entry.
    if (auto* ok = getChildByName<CButton>("ok"); ok && chosenCoin() > 0)
        ok->setEnabled(MemberState::coins.toInt64() >= chosenCoin());
}
