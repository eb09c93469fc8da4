/*
 * Lets the player write a chat text or pick a ready-made phrase, and hands the result to
 * onSendText. init() builds the closed panel once and reads the phrases; show() opens it with a
 * touch blocker and a key block, and hide() takes both away again. A touched phrase only fills the
 * input field, so typed and ready-made texts leave through the same send(). The object is its own
 * list's data source and delegate, so it has to outlive the list.
 */
#include "overlays/SendText.h"

#include "app/App.h"
#include "foundation/Language.h"
#include "foundation/ProfileSqlite.h"
#include "foundation/core/Text.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/text/Utf8.h"
#include "table/TableTerms.h"
#include "widgets/Buttons.h"
#include "widgets/CBlockNode.h"
#include "widgets/CScrollText.h"
#include "widgets/EditBoxes.h"
#include "widgets/KeyBlock.h"

using namespace ax;

namespace {

constexpr float kFadeInSeconds = 0.2f;
constexpr size_t kLongestText = 60;
// The names by which hide() finds the two children that show() adds.
constexpr std::string_view kBlocker = "blocksaytext";
constexpr std::string_view kKeyBlock = "keysaytext";

constexpr ButtonSpec kTalkButton{.atlas = &atlasGameItem,
                                 .frames = "btntalk",
                                 .position = {150, 230},
                                 .size = {60, 60},
                                 .name = "talk",
                                 .focusOrder = -1};
/// Over its button.
constexpr Placement kPanel{.position = {100, 150}, .anchor = Vec2::ANCHOR_BOTTOM_LEFT, .name = "chat", .z = 1};
constexpr ButtonSpec kSendButton{.atlas = &atlasLocale, .frames = "btnsend2", .position = {361, 374}, .name = "send"};

constexpr Rect kListArea{22, 18, 368, 326};
constexpr Size kRowSize{370, 51};
constexpr Rect kRowText{5, 2, 360, 47};
constexpr Color4B kPhraseColor{0x00, 0x2F, 0x59, 0xFF};

/// While the list is at its top.
constexpr Rect kIndicator{395, 292, 9, 50};
// The way down from 292 at the top of the list to 19 at its end.
constexpr float kIndicatorTravel = 273;
constexpr Color4B kIndicatorColor{0x58, 0x9E, 0xBA, 0xFF};

/// The first number without a text ends them, except that number 1 may be left out.
std::vector<std::string> readPhrases()
{
    const Language& language = *Language::getInstance();
    std::vector<std::string> phrases;
    // With texts for 2 and 3 and none for 1 and 4, the result has two phrases and row 0 shows
    // number 2. Rows are therefore indexes into this vector, not the numbers in the keys.
    for (int number = 1;; ++number) {
        const std::string key = prependString("saytext_", intToString(number));
        if (language.hasString(key) && !language.getString(key).empty())
            phrases.push_back(language.getString(key));
        else if (number > 1)
            return phrases;
    }
}

} // namespace

void SendText::init()
{
    // panel_ doubles as the sign that everything is built. show() and scrollList() test it too, so
    // they do nothing before init().
    if (panel_)
        return;
    Node* chat = addPlaced(table_, Node::create(), {.anchor = Vec2::ANCHOR_BOTTOM_LEFT, .z = TableZ::Chat});
    addButton(chat, kTalkButton, [this] { show(); });
    panel_ = addPlaced(chat, App::createSprite("other", "saytextbg"), kPanel);
    panel_->setVisible(false);
    input_ = addEditBox(panel_, {.area = {26, 354, 280, 40}, .name = "input"});
    pressOnReturn(input_, addButton(panel_, kSendButton, [this] { send(); }));
    addPhraseList();
}

void SendText::addPhraseList()
{
    // The phrases must be read before reloadData(), which asks this object for their count and
    // their rows.
    phrases_ = readPhrases();
    list_ = addPlaced(panel_, TableView::create(this, kListArea.size), Placement::filling(kListArea));
    list_->setName("phrases");
    list_->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    list_->setBounceable(false);
    list_->setDelegate(this);

    Node* indicator = addPlate(panel_, kIndicator, kIndicatorColor, kIndicator.size.width / 2);
    indicator->setName("indicator");
    list_->scrollCallback = [indicator](const TableView* list) {
        // The offset is negative at the top of the list and rises to 0 at its end. Ten rows of 51
        // make 510 in a view of 326, so top is -184: an offset of -184 gives 0, and -92 gives 0.5,
        // which puts the indicator at 155.5. When all rows fit, top is not negative; the indicator
        // then stays up and nothing is divided by zero.
        const float top = list->minContainerOffset().y;
        const float scrolled = top < 0 ? 1 - list->getContentOffset().y / top : 0;
        indicator->setPositionY(kIndicator.origin.y - scrolled * kIndicatorTravel);
    };
    list_->reloadData();
}

void SendText::show()
{
    // A second call while the panel is open would add another blocker and key block, and hide()
    // removes just one of each.
    if (!panel_ || panel_->isVisible())
        return;
    CBlockNode* blocker = CBlockNode::create();
    blocker->onTouched = [this](CBlockNode*) { hide(); };
    panel_->addChild(blocker, -1, kBlocker);
    // While it is open the keys are the panel's, and not the hand's behind it.
    panel_->addChild(KeyBlock::closedBy([this] { hide(); }), 0, kKeyBlock);
    // Transparent before it becomes visible, so that the panel does not flash at full strength
    // ahead of the fade.
    panel_->setOpacity(0);
    panel_->setVisible(true);
    panel_->runAction(FadeIn::create(kFadeInSeconds));
    openOver(*panel_, kFadeInSeconds);
}

void SendText::hide()
{
    input_->endEditing();
    panel_->setVisible(false);
    panel_->removeChildByName(kBlocker);
    panel_->removeChildByName(kKeyBlock);
}

void SendText::send()
{
    const std::string text = input_->getText();
    // Counts decoded characters and not bytes, so 60 Chinese characters pass although they take
    // 180 bytes. A longer text stays in the field and the panel stays open.
    if (decodeUtf8(text).size() > kLongestText)
        return;
    input_->setText("");
    // A phrase that is sent unchanged is not kept as LastText.
    if (std::ranges::find(phrases_, text) == phrases_.end())
        ProfileSqlite::getInstance()->setString("LastText", text);
    // The panel is closed before the listener runs. An empty text closes it too, but is not
    // reported.
    hide();
    if (!text.empty() && onSendText)
        onSendText(text);
}

bool SendText::scrollList(float, float steps)
{
    if (panel_ && panel_->isVisible())
        list_->scrollByWheel(steps);
    return false;
}

int SendText::numberOfCellsInTableView(TableView*)
{
    return static_cast<int>(phrases_.size());
}

Size SendText::tableCellSizeForIndex(TableView*, int)
{
    return kRowSize;
}

SendText::TableViewCell* SendText::tableCellAtIndex(TableView* list, int index)
{
    TableViewCell* row = list->dequeueCell();
    if (!row)
        row = TableViewCell::create();
    // A reused row still carries the background and the phrase of its former index.
    row->removeAllChildren();
    row->setContentSize(kRowSize);
    addSprite(row, atlasGameItem, "textbg", {.anchor = Vec2::ANCHOR_BOTTOM_LEFT});

    CScrollText* phrase = CScrollText::createWithFont(kRowText, kGameFont);
    phrase->setTextColor(kPhraseColor);
    phrase->setFontSize(22);
    phrase->setAlignment(TextHAlignment::LEFT);
    phrase->setString(phrases_[index]);
    row->addChild(phrase);
    return row;
}

void SendText::tableCellTouched(TableView*, TableViewCell* cell)
{
    // Replaces whatever was typed. Nothing leaves the panel until send() runs, so the phrase can
    // still be edited.
    input_->setText(phrases_[cell->getIdx()]);
}
