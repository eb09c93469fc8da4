/*
 * Works a drop-down chooser through clicks, drags and keys, and checks its selection, its text and
 * what it reports. add builds the spinner and gathers the reported indexes in reports. addBar
 * gives the list a title, OK and Cancel, which changes what a click on a row or outside the list
 * does. open clicks the spinner and waits for the list to slide in.
 */
#include "platform/engine/scene/EventDispatcher.h"
#include "support/game/Game.h"
#include "widgets/CSpinnerEx.h"
#include "widgets/Labels.h"
#include "widgets/Sprites.h"

namespace {

constexpr ax::Vec2 kAboveTheList{640, 600};
constexpr float kSlide = 0.6f;

struct SpinnerTest : testing::Test
{
    Game game;

    CSpinnerEx* add(int itemCount, bool noLabel = false)
    {
        spinner = addPlaced(game.scene(), CSpinnerEx::create(kGameFont, noLabel),
                            {.position = {200, 500}, .size = {300, 50}});
        std::vector<std::string> texts;
        texts.reserve(itemCount);
        for (int item = 0; item < itemCount; ++item)
            texts.push_back(std::to_string(100 * item) + " / 20");
        spinner->setItems(texts);
        spinner->onSelected = [this](CSpinnerEx*, int item) { reports.push_back(item); };
        return spinner;
    }

    void addBar()
    {
        spinner->setTitle("Stakes 底 / 台", 40, ax::Color4B::BLACK);
        spinner->setOkButton("OK", 40, ax::Color4B::BLUE);
        spinner->setCancelButton("Cancel", 40, ax::Color4B::BLUE);
    }

    void open()
    {
        game.click(spinner);
        game.advance(kSlide);
        // A failed ASSERT leaves only this helper, and the test that called it runs on.
        ASSERT_TRUE(spinner->isOpen());
    }

    CSpinnerEx* spinner = nullptr;
    std::vector<int> reports;
};

TEST_F(SpinnerTest, TheSelectionStaysWithinTheList)
{
    add(5)->setSelectedIndex(7);
    spinner->selectNext();
    // Neither 7 nor a step beyond the end gets past 4, the last of five.
    EXPECT_EQ(spinner->getSelectedIndex(), 4);
    EXPECT_TRUE(spinner->getSelectedValue().isNull());

    // Three texts with two values do not match, so the call changes nothing. The next one fits,
    // and the old index 4 is cut to 1, the last of two.
    spinner->setItemsWithValues({"a", "b", "c"}, {ax::Value(1), ax::Value(2)});
    EXPECT_EQ(game.text("choice"), "400 / 20");
    spinner->setItemsWithValues({"a", "b"}, {ax::Value(1), ax::Value(2)});
    EXPECT_EQ(game.text("choice"), "b");
    EXPECT_EQ(spinner->getSelectedValue().asInt(), 2);
    spinner->setSelectedIndex(-3);
    spinner->selectPrevious();
    EXPECT_EQ(spinner->getSelectedIndex(), 0);

    spinner->setItems({});
    EXPECT_EQ(spinner->getSelectedIndex(), CSpinnerEx::kNoItem);
    EXPECT_EQ(game.text("choice"), "");
    EXPECT_TRUE(spinner->getSelectedValue().isNull());
    addBar();
    spinner->show();
    game.advance(kSlide);
    game.click("ok");
    EXPECT_EQ(reports, std::vector{CSpinnerEx::kNoItem});
}

TEST_F(SpinnerTest, AFlickStopsWithARowOnTheBandAndADoubleClickedOkReportsItOnce)
{
    add(40)->setSelectedIndex(2);
    addBar();
    open();
    EXPECT_NEAR(game.centerOf(game.find("item2")).y, game.centerOf(game.find("highLight")).y, 1);
    // Moves 130 in 0.15 s, fast enough for the list to run on after the release. The 4 s let it
    // come to rest.
    game.drag({640, 60}, {640, 190}, 0.15f);
    game.advance(4);
    game.screenshot("drop-down");

    // Both places are noted first, since the first click sends the list sliding out.
    const ax::Vec2 ok = game.centerOf(game.find("ok"));
    const float band = game.centerOf(game.find("highLight")).y;
    game.click(ok);
    game.click(ok);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_GT(reports[0], 5);
    EXPECT_EQ(spinner->getSelectedIndex(), reports[0]);
    EXPECT_EQ(game.text("choice"), std::to_string(100 * reports[0]) + " / 20");
    const ax::Node* row = game.find("item" + std::to_string(reports[0]));
    // The panel is moving away by now, so its own y is taken off to get the row's place as it was
    // at rest.
    EXPECT_NEAR(game.centerOf(row).y - game.find("panel")->getY(), band, 1);
    game.waitUntilGone("spinnerList", kSlide);
}

TEST_F(SpinnerTest, WithButtonsARowOnlyMovesToTheBandAndCancelKeepsTheChoice)
{
    add(5)->setSelectedIndex(1);
    addBar();
    open();
    game.click("item3");
    // With the buttons there, a click outside neither closes the list nor reports.
    game.click(kAboveTheList);
    game.advance(kSlide);
    EXPECT_TRUE(reports.empty());
    EXPECT_NEAR(game.centerOf(game.find("item3")).y, game.centerOf(game.find("highLight")).y, 1);
    game.click("cancel");
    EXPECT_EQ(reports, std::vector{CSpinnerEx::kNoItem});
    EXPECT_EQ(spinner->getSelectedIndex(), 1);
}

TEST_F(SpinnerTest, WithoutButtonsARowChoosesAndTheOutsideCancels)
{
    add(5);
    open();
    game.click("item2");
    game.advance(kSlide);
    EXPECT_EQ(game.text("choice"), "200 / 20");
    open();
    game.click(kAboveTheList);
    // The list is already cancelled, so kNoItem must not be reported twice.
    game.click(kAboveTheList);
    EXPECT_EQ(reports, (std::vector{2, CSpinnerEx::kNoItem}));
}

TEST_F(SpinnerTest, EscapeClosesOnlyTheListAndReportsNothing)
{
    int keysBehind = 0;
    auto* listener = ax::EventListenerKeyboard::create();
    listener->onKeyPressed = [&](KeyCode, ax::EventKeyboard*) { ++keysBehind; };
    // Bound to the scene, behind the list, so it would count a key that the list lets through.
    game.director().getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, game.scene());
    add(5);
    open();
    game.press(KeyCode::KEY_ESCAPE);
    EXPECT_FALSE(spinner->isOpen());
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(keysBehind, 0);
}

TEST_F(SpinnerTest, ADragDoesNotOpenIt)
{
    // At a height of 50 the spinner could not hold a drag of 70. At 200 it can, so leaving the
    // control is not what keeps it shut.
    add(5)->setContentSize(300, 200);
    game.drag({200, 450}, {200, 520});
    EXPECT_FALSE(spinner->isOpen());
}

TEST_F(SpinnerTest, APickerRemovesItselfAndAListNeverOutlivesItsSpinner)
{
    add(3, true)->setName("picker");
    spinner->show();
    game.advance(kSlide);
    game.click(kAboveTheList);
    game.waitUntilGone("picker", 1.1f);

    for (const bool slidingOut : {false, true}) {
        add(3);
        open();
        if (slidingOut)
            spinner->hide();
        spinner->removeFromParent();
        game.step();
        // One frame is enough, whether the list was at rest or already sliding out. The wait below
        // lets time pass in which a leftover slide would run.
        EXPECT_EQ(game.find("spinnerList"), nullptr);
        game.advance(kSlide);
    }
}

} // namespace
