/*
 * Builds the table menu afresh at each opening and slides it in from below, over a block that
 * covers the table. The block is also the record of the menu's state: while it exists the menu
 * takes input, and hide removes it before the bar starts to leave. shown_ lasts longer, until the
 * bar is gone, so the menu is open, leaving or closed. A button press posts its table event and
 * then goes through the same hide as the back button, the cancel key or a touch on the block.
 */
#include "overlays/PanelMenu.h"

#include "app/App.h"
#include "foundation/Language.h"
#include "foundation/SessionSettings.h"
#include "foundation/core/Text.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/render/LayerGradient.h"
#include "table/TableValues.h"
#include "widgets/Buttons.h"
#include "widgets/CBlockNode.h"
#include "widgets/KeyBlock.h"

namespace {

using ax::Vec2;

constexpr int kBlockZ = 2000;
constexpr std::string_view kBlockName = "gamemnublock";
// One above the block, or the block would cover the bar's own buttons.
constexpr int kBarZ = 2001;
constexpr ax::Size kBarSize{1280, 300};
constexpr float kSlideSeconds = 0.5f;

constexpr ax::Rect kCaptionBox{11, 15, 174, 50};
// Smaller than the normal box but about the same middle: 11 + 174 / 2 and 19 + 158 / 2 are both
// 98.
constexpr ax::Rect kPressedCaptionBox{19, 19, 158, 46};
constexpr LabelSpec kCaption{.outline = kBlackOutline, .wrap = false};
constexpr LabelSpec kTableFact{.size = 50, .outline = kBlackOutline};

/// Two English words stand on two staggered lines.
void writeCaption(ax::Node* face, const std::string& text, const ax::Rect& box, float oneLineSize, float twoLineSize)
{
    const auto write = [&](const std::string& words, float size, Align align) {
        addLabel(face, words,
                 kCaption.filling(box)
                     .with(&LabelSpec::size, size)
                     .with(&LabelSpec::lineSpacing, size)
                     .with(&LabelSpec::align, align));
    };
    const std::vector<std::string> words = splitString(text, " ");
    // "Sound off", for example, puts "Sound" at the top left and "off" at the bottom right, the
    // spaces pushing both inwards. An English caption must not have more than two words, as only
    // the first two are written. Other languages keep the text whole, spaces included.
    if (Language::languageIndex == Language::kEnglish && words.size() > 1) {
        write("   " + words[0], twoLineSize, Align::TopLeft);
        write(words[1] + "   ", twoLineSize, Align::BottomRight);
    } else {
        write(text, oneLineSize, Align::Center);
    }
}

void addTableFacts(ax::Node* bar)
{
    using Table = SessionSettings;
    ax::Node* picture = addSprite(bar, atlasMisc, formatText("table%d", Table::tableKind),
                                  {.position = {540, 160}, .anchor = Vec2::ANCHOR_MIDDLE_BOTTOM});
    addLabel(
        picture, Table::tableNumber.toString(),
        {.size = 60, .outline = kBlackOutline, .position = {51, 50}, .box = {84, 60}, .wrap = false, .name = "number"});
    // The server name ends 10 left of the picture and the stakes begin 10 right of it, so both
    // grow outwards however long they are.
    addLabel(picture, OnlineState::serverName,
             kTableFact.at({-10, 0}).with(&LabelSpec::anchor, Vec2::ANCHOR_BOTTOM_RIGHT));
    addLabel(picture,
             Table::rounds != 0 ? localized("game_ditairound", Table::di, Table::tai, Table::rounds)
                                : localized("game_ditai", Table::di, Table::tai),
             kTableFact.at({picture->getWidth() + 10, 0})
                 .with(&LabelSpec::anchor, Vec2::ANCHOR_BOTTOM_LEFT)
                 .named("stakes"));
}

} // namespace

void PanelMenu::show()
{
    // Still true while an earlier bar slides away, so two bars never share the name "gamemenu".
    if (shown_)
        return;
    shown_ = true;

    auto* block = CBlockNode::create();
    block->onTouched = [this](CBlockNode*) { hide(); };
    parent_->addChild(block, kBlockZ, kBlockName);

    ax::Node* bar = addPlaced(parent_, ax::Node::create(),
                              {.position = {640, -kBarSize.height},
                               .anchor = Vec2::ANCHOR_MIDDLE_BOTTOM,
                               .size = kBarSize,
                               .name = "gamemenu",
                               .z = kBarZ});
    // The bar starts its full height of 300 below the edge, so this move brings its bottom to y 0.
    bar->runAction(ax::EaseSineOut::create(ax::MoveBy::create(kSlideSeconds, Vec2(0, kBarSize.height))));
    openOver(*bar, kSlideSeconds);
    addPlaced(bar, ax::LayerGradient::create(ax::Color4B::BLACK, ax::Color4B::TRANSPARENT, {0, 1}),
              Placement::filling({{}, kBarSize}));
    addButton(bar, {.frames = "btnback", .position = {1200, 50}, .name = "back"}, [this] { hide(); });
    // The bar has the keys until it is gone; they would otherwise play the hand behind it.
    bar->addChild(KeyBlock::create([this](KeyCode key) {
        const bool closes = isCancelKey(key) || key == KeyCode::KEY_MENU || key == KeyCode::KEY_HYPER;
        if (closes)
            hide();
        // True for a closing key, and for any key once the bar is on its way out.
        return closes || !takesInput();
    }));

    // The caption offers the change, not the present state: with music on it is the text for
    // turning it off. It needs no update after a press, since the press closes the menu.
    addMenuButton(bar, 320, App::musicOn ? "mn_music2" : "mn_music1",
                  localized(App::musicOn ? "menu_musicoff" : "menu_musicon"), TableEvent::ToggleMusic);
    addMenuButton(bar, 480, App::soundOn ? "mn_sound2" : "mn_sound1",
                  localized(App::soundOn ? "menu_soundoff" : "menu_soundon"), TableEvent::ToggleSound);
    addMenuButton(bar, 640, "mn_option", localized("menu_option"), TableEvent::Options);
    addMenuButton(bar, 800, "mn_view", localized("menu_view"), TableEvent::ToggleView);
    if (OnlineState::offlineMode && TableValues::debugMode)
        addMenuButton(bar, 80, "mn_option", "--------", TableEvent::TileKeyboard);
    addMenuButton(bar, 960, "mn_exit", localized("menu_exit"), TableEvent::Exit);
    if (!OnlineState::offlineMode)
        addTableFacts(bar);
}

void PanelMenu::addMenuButton(ax::Node* bar, float x, const char* frames, const std::string& text, TableEvent event)
{
    CButton* button =
        addButton(bar, {.atlas = &atlasSelect, .frames = frames, .position = {x, 75}, .scale = 0.65f}, [this, event] {
            // The bar's buttons can still be pressed while it slides away.
            if (!takesInput())
                return;
            postTableEvent(event);
            hide();
        });
    if (event == TableEvent::TileKeyboard)
        button->setName("preset");
    writeCaption(button->getNormalNode(), text, kCaptionBox, 40, 26);
    writeCaption(button->getPressedNode(), text, kPressedCaptionBox, 42, 20);
}

bool PanelMenu::takesInput() const
{
    // The block goes first, so without it the bar is already on its way out.
    return parent_->getChildByName(kBlockName) != nullptr;
}

void PanelMenu::hide()
{
    // Makes a repeated call harmless: the first one removes the block, so a second can't start
    // another slide.
    if (!takesInput())
        return;
    // From here on takesInput is false, which shuts off buttons and keys before the bar has moved.
    parent_->removeChildByName(kBlockName);
    // The bar is sure to be there, since show adds it together with the block and it is removed
    // only at the end of this sequence.
    parent_->getChildByName("gamemenu")
        ->runAction(ax::Sequence::create(
            ax::EaseSineIn::create(ax::MoveBy::create(kSlideSeconds, Vec2(0, -200))), [this] { shown_ = false; },
            ax::RemoveSelf::create()));
}
