/*
 * Opens a menu page with up to ten items and checks where the items stand, what clicks and keys
 * report, how the page closes while moving and whether captions fit their pictures. open fills the
 * page, sets the callback that gathers ids in reports, shows the menu and lets it roll in. Tests
 * that open several pages wait for the old one to go, because items are found by name and the
 * pages share those names.
 */
#include "widgets/MenuPage.h"
#include "assets/Texture.h"
#include "foundation/Language.h"
#include "platform/engine/text/Label.h"
#include "support/game/Game.h"
#include "support/journey/Boxes.h"
#include "widgets/CButton.h"

namespace {

// Each pair is a text key and a picture name. open reads the first count entries, so count may not
// exceed ten.
constexpr std::pair<std::string_view, std::string_view> kItems[] = {
    {"menu_musicon", "mn_music1"},      {"menu_soundoff", "mn_sound2"},
    {"menu_service", "mn_service"},     {"menu_notice", "mn_news"},
    {"menu_language", "mn_language"},   {"menu_transfer", "mn_transfer"},
    {"menu_agreement", "mn_agreement"}, {"menu_referrer", "mn_referrer"},
    {"menu_switch", "mn_logout"},       {"menu_exit", "mn_exit"}};

struct MenuPageTest : testing::Test
{
    Game game;

    /// The ids count from 1.
    void open(int count, float seconds = 0.4f)
    {
        MenuPage* page = game.add(MenuPage::create());
        for (int index = 0; index < count; ++index)
            page->addItem(index + 1, localized(kItems[index].first), atlasSelect, kItems[index].second);
        page->onSelect = [this](MenuPage*, int id) { reports.push_back(id); };
        page->showMenu();
        game.advance(seconds);
    }

    void waitUntilClosed() { game.waitUntilGone("menuPage", 0.4f); }

    std::vector<int> reports;
};

TEST_F(MenuPageTest, CentresItsItemsInOneRowOrTwo)
{
    // Items stand 232 apart around x = 640. Four take one row from 640 - 1.5 * 232 = 292 to 988.
    // Five, nine and ten take two rows, with the odd one in the upper: five split into 3 and 2, so
    // the last is at 640 + 116 = 756.
    const std::tuple<int, ax::Vec2, ax::Vec2> cases[] = {{1, {640, 360}, {640, 360}},
                                                         {4, {292, 360}, {988, 360}},
                                                         {5, {408, 473}, {756, 242}},
                                                         {9, {176, 473}, {988, 242}},
                                                         {10, {176, 473}, {1104, 242}}};
    for (const auto& [count, first, last] : cases) {
        open(count);
        EXPECT_NEAR(game.find("item1")->getPosition().distance(first), 0, 0.1f) << count;
        EXPECT_NEAR(game.find("item" + std::to_string(count))->getPosition().distance(last), 0, 0.1f) << count;
        game.click("back");
        waitUntilClosed();
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(MenuPageTest, WorksByArrowsAndEnter)
{
    // The arrows go round a ring of one spot that reports -1 and then the ids 1 to 10. The first
    // Right lands on that spot and the first Left on 10. Down and D step forward like Right, so
    // the third case goes -1, 1, 2.
    const std::pair<std::vector<KeyCode>, int> cases[] = {
        {{}, -1},
        {{KeyCode::KEY_RIGHT_ARROW}, -1},
        {{KeyCode::KEY_RIGHT_ARROW, KeyCode::KEY_DOWN_ARROW, KeyCode::KEY_D}, 2},
        {{KeyCode::KEY_LEFT_ARROW}, 10},
        {{KeyCode::KEY_LEFT_ARROW, KeyCode::KEY_RIGHT_ARROW, KeyCode::KEY_RIGHT_ARROW}, 1}};
    for (const auto& [keys, id] : cases) {
        open(10);
        for (const KeyCode key : keys)
            game.press(key);
        game.press(KeyCode::KEY_ENTER);
        // The second Enter meets a page that is already closing and must add nothing.
        game.press(KeyCode::KEY_ENTER);
        waitUntilClosed();
        EXPECT_EQ(std::exchange(reports, {}), std::vector{id});
    }
    open(10);
    // Escape closes without a report, while Enter gives -1 even when no arrow was pressed.
    game.press(KeyCode::KEY_ESCAPE);
    waitUntilClosed();
    EXPECT_TRUE(reports.empty());
}

TEST_F(MenuPageTest, AnyOtherKeyPutsThePointerBackOnItsButton)
{
    MenuPage* page = game.add(MenuPage::create());
    page->addItem(1, "One", atlasSelect, kItems[0].second);
    page->showMenu();
    // Pressed before the page has rolled in, which leaves the pointer more than 100 away from
    // where the item comes to rest.
    game.press(KeyCode::KEY_LEFT_ARROW);
    game.advance(0.4f);
    const ax::Node* pointer = game.find("pointer");
    const ax::Vec2 item = game.find("item1")->getPosition();
    EXPECT_GT(pointer->getPosition().distance(item), 100);
    game.press(KeyCode::KEY_TAB);
    EXPECT_EQ(pointer->getPosition(), item);
}

TEST_F(MenuPageTest, ClosedWhileRollingInItTurnsBackAtOnce)
{
    for (const float seconds : {0.05f, 0.15f, 0.25f}) {
        open(4, seconds);
        // By a key: a press during the roll is taken as the rest of the click that opened the menu.
        game.press(ax::EventKeyboard::KeyCode::KEY_ESCAPE);
        const ax::Node* item = game.find("item1");
        float left = Journey::centerOf(item).x;
        // Six frames are about 0.1 s of the 0.3 s, so the item still exists. Each frame must take
        // it more than 30 further left, so it may neither pause nor go on the other way.
        for (int frame = 0; frame < 6; ++frame) {
            game.step();
            const float now = Journey::centerOf(item).x;
            // The page leaves at 1280 in 0.3 s, some 70 a frame.
            EXPECT_LT(now, left - 30) << "closed " << seconds << " s in, frame " << frame;
            left = now;
        }
        waitUntilClosed();
    }
}

TEST_F(MenuPageTest, ADoubleClickReportsOnce)
{
    open(10);
    // The second click lands where the button was, on the menu on its way out.
    const ax::Vec2 item = game.centerOf(game.find("item5"));
    game.click(game.find("item5"));
    game.click(item);
    EXPECT_EQ(reports, std::vector{5});
}

/// The dark band under an item's icon, from one rounded end to the other, in the picture's own units.
constexpr float kBandLeft = 14;
constexpr float kBandRight = 182;
// With both ends taken off, a caption has from 14 + 6 = 20 to 182 - 6 = 176, a width of 156.
constexpr float kBandEnd = 6;

// English words stand centred one above the other, on the picture as it rests and as it is pressed, and no caption
// runs over the ends of the band that it stands on.
TEST_F(MenuPageTest, WritesTwoEnglishWordsOnTwoLines)
{
    for (const uint8_t language : {Language::kTraditionalChinese, Language::kSimplifiedChinese, Language::kEnglish}) {
        // The language must be loaded before open, which looks up the captions as it adds the
        // items.
        App::loadLanguage(language);
        App::loadLocaleAtlas();
        open(10);
        game.press(KeyCode::KEY_LEFT_ARROW);
        game.screenshot("side-menu-" + std::to_string(language));
        for (int item = 1; item <= 10; ++item) {
            const auto* button = game.find<CButton>("item" + std::to_string(item));
            for (const ax::Node* picture : {button->getNormalNode(), button->getPressedNode()}) {
                const auto& labels = picture->getChildren();
                const bool twoWords = localized(kItems[item - 1].first).find(' ') != std::string::npos;
                // Stops the test on a wrong count, as the label lists are read by front and back
                // below.
                ASSERT_EQ(labels.size(), language == Language::kEnglish && twoWords ? 2u : 1u) << item;
                const float middle = worldBox(*picture).getMidX();
                // Converted through the picture itself, so the limits follow its place and scale
                // on the screen.
                const float left = picture->convertToWorldSpace({kBandLeft + kBandEnd, 0}).x;
                const float right = picture->convertToWorldSpace({kBandRight - kBandEnd, 0}).x;
                for (const ax::Node* label : labels) {
                    const ax::Rect text = textBox(dynamic_cast<const ax::Label&>(*label));
                    EXPECT_NEAR(text.getMidX(), middle, 1) << item;
                    EXPECT_GE(text.getMinX(), left) << item;
                    EXPECT_LE(text.getMaxX(), right) << item;
                }
                if (labels.size() == 2) {
                    // The first label stands above the second, and their boxes may overlap by up
                    // to 4.
                    EXPECT_GE(textBox(dynamic_cast<const ax::Label&>(*labels.front())).getMinY(),
                              textBox(dynamic_cast<const ax::Label&>(*labels.back())).getMaxY() - 4)
                        << item;
                }
            }
        }
        game.press(KeyCode::KEY_MENU);
        waitUntilClosed();
    }
}

} // namespace
