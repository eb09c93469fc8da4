#include "widgets/MenuPage.h"

#include "app/Input.h"
#include "foundation/Language.h"
#include "foundation/core/Text.h"
#include "platform/engine/actions/Actions.h"
#include "widgets/Backdrops.h"
#include "widgets/Buttons.h"
#include "widgets/CBlockNode.h"
#include "widgets/KeyBlock.h"

#include <algorithm>

namespace {

constexpr int kPageZ = 200;
constexpr int kPointerZ = 9999;
constexpr ax::Size kScreen{1280, 720};
constexpr float kSlideSeconds = 0.3f;
constexpr float kPulseSeconds = 0.5f;
/// The roll in of the panel and the items, which a close stops.
constexpr int kRollTag = 1;

constexpr size_t kMostItems = 10;
constexpr size_t kMostInOneRow = 4;
constexpr float kColumnWidth = 232;
constexpr float kUpperRowY = 473;
constexpr float kLowerRowY = 242;

/// How an item's text stands on one of its two pictures: whole, or as English words on two lines.
struct CaptionLayout
{
    LabelSpec whole;
    LabelSpec words;
};

// Within the dark band that the picture leaves under its icon (x 14 to 182), clear of the band's rounded ends: a long
// word is made smaller rather than run over them.
constexpr CaptionLayout kNormalCaption{
    .whole = {.size = 38, .outline = kBlackOutline, .fill = {22, 20, 152, 50}, .lineSpacing = 42},
    .words = {.size = 26, .outline = kBlackOutline, .fill = {22, 20, 152, 50}, .lineSpacing = 26}};
constexpr CaptionLayout kPressedCaption{
    .whole = {.size = 32, .outline = kBlackOutline, .fill = {19, 24, 158, 46}, .lineSpacing = 36},
    .words = {.size = 20, .outline = kBlackOutline, .fill = {19, 29, 158, 46}, .lineSpacing = 20}};

/// Rows are centred, and the upper one takes the odd item.
ax::Vec2 placeOfItem(size_t index, size_t count)
{
    const size_t upperCount = count <= kMostInOneRow ? count : (count + 1) / 2;
    const bool upper = index < upperCount;
    const auto column = static_cast<float>(upper ? index : index - upperCount);
    const auto columns = static_cast<float>(upper ? upperCount : count - upperCount);
    const float y = count <= kMostInOneRow ? kScreen.height / 2 : upper ? kUpperRowY : kLowerRowY;
    return {kScreen.width / 2 + (column - (columns - 1) / 2) * kColumnWidth, y};
}

void writeCaption(ax::Node* picture, const std::string& text, const CaptionLayout& layout)
{
    const std::vector<std::string_view> words = splitStringView(text, " ");
    if (Language::languageIndex != Language::kEnglish || words.size() < 2) {
        addLabel(picture, text, layout.whole);
        return;
    }
    // Both lines stand in the middle of the picture, one above the other; words beyond the second join the second.
    std::string rest(words[1]);
    for (size_t word = 2; word < words.size(); ++word)
        rest.append(" ").append(words[word]);
    const LabelSpec line = layout.words.with(&LabelSpec::wrap, false);
    addLabel(picture, words[0], line.with(&LabelSpec::align, Align::Top));
    addLabel(picture, rest, line.with(&LabelSpec::align, Align::Bottom));
}

} // namespace

MenuPage* MenuPage::create()
{
    auto* page = ax::createObject<MenuPage>();
    page->setName("menuPage");
    return page;
}

void MenuPage::addItem(int id, std::string_view text, const Texture& atlas, std::string_view frames)
{
    items_.push_back({id, std::string(text), &atlas, std::string(frames)});
}

void MenuPage::showMenu()
{
    if (items_.empty())
        return;
    setLocalZOrder(kPageZ);
    addPointer();
    addPanel();
    addChoice({.frames = "btnback", .position = {60, 664}, .name = "back"}, [this] { close(); });
    const size_t count = std::min(items_.size(), kMostItems);
    for (size_t index = 0; index < count; ++index)
        addItemButton(items_[index], placeOfItem(index, count));
    items_.clear();

    // Until it is gone, also while it slides out, the page has every key.
    addChild(KeyBlock::create([this](KeyCode key) {
        onKeyPressed(key);
        return true;
    }));
    openOver(*this, kSlideSeconds);
}

void MenuPage::addPointer()
{
    pointer_ = addSprite(this, atlasMisc, "pointer",
                         {.anchor = ax::Vec2::ANCHOR_TOP_LEFT, .scale = 0.4f, .name = "pointer", .z = kPointerZ});
    pointer_->setVisible(false);
    pointer_->runAction(ax::RepeatForever::create(
        ax::Sequence::create(ax::ScaleTo::create(kPulseSeconds, 1.1f), ax::ScaleTo::create(kPulseSeconds, 1))));
}

void MenuPage::addPanel()
{
    addChild(CBlockNode::create());
    panel_ = addPlate(this, {{-kScreen.width, 0}, kScreen}, ax::Color4B(kDialogBackdrop));
    panel_->runAction(ax::MoveBy::create(kSlideSeconds, kScreen.width, 0))->setTag(kRollTag);
}

void MenuPage::addItemButton(const ITEM& item, ax::Vec2 place)
{
    const std::string name = "item" + std::to_string(item.id);
    CButton* button = addChoice({.atlas = item.atlas,
                                 .frames = item.frames,
                                 .position = {place.x - kScreen.width, place.y},
                                 .name = name,
                                 .tag = item.id},
                                [this, id = item.id] { choose(id); });
    writeCaption(button->getNormalNode(), item.text, kNormalCaption);
    writeCaption(button->getPressedNode(), item.text, kPressedCaption);
    button
        ->runAction(ax::Spawn::create(ax::MoveBy::create(kSlideSeconds, kScreen.width, 0),
                                      ax::RotateBy::create(kSlideSeconds, 360)))
        ->setTag(kRollTag);
}

CButton* MenuPage::addChoice(const ButtonSpec& spec, std::function<void()> action)
{
    return buttons_.emplace_back(addButton(this, spec, std::move(action)));
}

void MenuPage::close()
{
    if (std::exchange(closing_, true))
        return;
    // A menu closed while it still rolls in turns back where it is, rather than standing still until its roll is over.
    if (panel_)
        panel_->stopActionByTag(kRollTag);
    for (CButton* button : buttons_) {
        button->setTouchEnabled(false);
        button->stopActionByTag(kRollTag);
    }
    runAction(ax::Sequence::create(ax::MoveBy::create(kSlideSeconds, -kScreen.width, 0), ax::RemoveSelf::create()));
}

void MenuPage::choose(int id)
{
    const ax::RefPtr<MenuPage> self(this);
    close();
    if (const auto callback = std::exchange(onSelect, nullptr))
        callback(this, id);
}

void MenuPage::onKeyPressed(ax::EventKeyboard::KeyCode key)
{
    if (closing_)
        return;
    if (isCancelKey(key) || key == ax::EventKeyboard::KeyCode::KEY_MENU)
        close();
    else if (isConfirmKey(key))
        choose(focus_ ? buttons_[*focus_]->getTag() : INVALID_TAG);
    else if (navigationStep(key) > 0)
        focusOn(focus_ ? *focus_ + 1 : 0);
    else if (navigationStep(key) < 0)
        focusOn(focus_.value_or(0) + buttons_.size() - 1);
    else if (focus_)
        // The pointer was put where its button was, which may have been on the way in.
        focusOn(*focus_);
}

void MenuPage::focusOn(size_t index)
{
    focus_ = index % buttons_.size();
    pointer_->setPosition(buttons_[*focus_]->getPosition());
    pointer_->setVisible(true);
}
