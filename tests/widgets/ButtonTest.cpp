/*
 * Drives buttons, blocking nodes and check boxes with a simulated mouse, touches and keys, then
 * reads back scales, state nodes, pixels and counts. ButtonTest starts each test with a new Game;
 * its add puts a button at kPlace whose clicks raise the shared counter, and hover moves the mouse
 * and lets time pass. The scene button has a test of its own, with a Game that has sounds.
 */
#include "support/game/Game.h"
#include "widgets/Buttons.h"
#include "widgets/CBlockNode.h"

namespace {

constexpr ax::Vec2 kPlace{400, 300};
constexpr ax::Vec2 kElsewhere{900, 600};

struct ButtonTest : testing::Test
{
    Game game;

    CButton* add(ButtonSpec spec)
    {
        spec.position = kPlace;
        return addButton(game.scene(), spec, [this] { ++clicks; });
    }

    void hover(ax::Vec2 point)
    {
        game.moveMouse(point);
        // The scale changes over time, so it is read only after this wait.
        game.advance(0.2f);
    }

    int clicks = 0;
};

TEST_F(ButtonTest, GrowsUnderTheMouseAndShrinksWhenPressedAroundItsRestingScale)
{
    CButton* button = add({.normal = "btnbacka", .scale = 2});
    int hovers = 0;
    button->onHover = [&](CButton*) { ++hovers; };
    hover(kPlace);
    hover(kPlace + ax::Vec2(3, 3));
    // 2 * 1.05 = 2.1, and the press below gives 2 * 0.9 = 1.8. The second move stays on the button
    // and must not report a new hover.
    EXPECT_FLOAT_EQ(button->getScale(), 2.1f);
    EXPECT_EQ(hovers, 1);
    hover(kElsewhere);
    EXPECT_FLOAT_EQ(button->getScale(), 2);

    game.touchDown(kPlace);
    game.advance(0.2f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.8f);
    // A scale set during the press becomes the resting one, so the release goes to 1.5 and not
    // back to 2.
    button->setScale(1.5f);
    game.touchUp();
    EXPECT_FLOAT_EQ(button->getScale(), 1.5f);
    EXPECT_EQ(clicks, 1);

    hover(kElsewhere);
    button->hoverScale = 1;
    hover(kPlace);
    EXPECT_FLOAT_EQ(button->getScale(), 1.5f);
}

TEST_F(ButtonTest, ShowsTheStateNodesThatItHas)
{
    CButton* button = add({.frames = "btnback", .disabled = "btnmenua"});
    game.touchDown(kPlace);
    EXPECT_TRUE(button->getPressedNode()->isVisible());
    EXPECT_FALSE(button->getNormalNode()->isVisible());
    game.touchUp();
    button->setEnabled(false);
    EXPECT_TRUE(button->getDisabledNode()->isVisible());
    // With a picture of its own for the disabled state, the button does not grey the normal one.
    EXPECT_FALSE(button->getNormalNode()->isGrey());
}

TEST_F(ButtonTest, PausesGreyAndTakesOffOnlyItsOwnGrey)
{
    CButton* button = add({.frames = "btnback", .pause = 1});
    const ax::Vec2 enamel = kPlace + ax::Vec2(0, 34);
    const ax::Color4B red = game.pixel(enamel);
    game.click(kPlace);
    // Falls within the pause of one second that the first click began, so it does not count.
    game.click(kPlace);
    EXPECT_EQ(clicks, 1);
    const ax::Color4B grey = game.pixel(enamel);
    EXPECT_PRED2(looksLike, grey, ax::Color4B(grey.g, grey.g, grey.g, 255));
    hover(kElsewhere);
    hover(kPlace);
    EXPECT_FLOAT_EQ(button->getScale(), 1);
    game.advance(1);
    EXPECT_PRED2(looksLike, game.pixel(enamel), red);

    // This grey is set from outside the button, so enabling the button again must leave it.
    button->getNormalNode()->setGrey(true, true);
    button->setEnabled(false);
    button->setEnabled(true);
    EXPECT_TRUE(button->getNormalNode()->isGrey());
}

TEST_F(ButtonTest, WhatLiesInFrontCancelsTheHover)
{
    addPlate(game.scene(), {0, 0, 1280, 720}, ax::Color4B::BLUE);
    CButton* button = add({.frames = "btnback"});
    CBlockNode* blocker = game.add(CBlockNode::create());
    hover(kPlace);
    EXPECT_FLOAT_EQ(button->getScale(), 1.05f) << "a blocker without a size";
    // Even 1 by 1 is enough to cancel the hover, while a blocker without a size lets it through.
    blocker->setContentSize(1, 1);
    hover(kPlace + ax::Vec2(1, 1));
    EXPECT_FLOAT_EQ(button->getScale(), 1);

    blocker->setEnabled(false);
    // Covers x from 400 to 500, so the mouse is over the plate at 410 and beside it at 390.
    addPlate(game.scene(), {kPlace.x, 0, 100, 720}, ax::Color4B::RED);
    hover(kPlace + ax::Vec2(10, 0));
    EXPECT_FLOAT_EQ(button->getScale(), 1);
    hover(kPlace - ax::Vec2(10, 0));
    EXPECT_FLOAT_EQ(button->getScale(), 1.05f);
}

TEST_F(ButtonTest, ABlockerSwallowsTouchesOnlyWhileEnabled)
{
    add({.size = {100, 100}});
    // Starts disabled, so the first click reaches the button. The next two, on the button and far
    // from it, both go to the blocker.
    CBlockNode* blocker = game.add(CBlockNode::create(false));
    int blocked = 0;
    blocker->onTouched = [&](CBlockNode*) { ++blocked; };
    game.click(kPlace);
    blocker->setEnabled(true);
    game.click(kPlace);
    game.click(kElsewhere);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(blocked, 2);
}

TEST_F(ButtonTest, ACheckBoxReportsEveryClickAndEverySetting)
{
    EXPECT_EQ(CCheckBox::create(ax::Node::create(), nullptr), nullptr);
    auto* box = game.add(CCheckBox::create(atlasMisc.createSprite("check0"), atlasMisc.createSprite("check1")));
    std::vector<bool> reports;
    box->onChanged = [&](CCheckBox*, bool checked) { reports.push_back(checked); };
    game.click(box);
    EXPECT_TRUE(game.find("on") && !game.find("off"));
    game.click(box);
    // The box is already off here, yet the setting is reported again as the third entry.
    box->setChecked(false);
    EXPECT_EQ(reports, (std::vector{true, false, false}));
}

TEST(SceneButtonTest, ClicksAudiblyPausesAndGivesUpTheKeyboardFocusToTheMouse)
{
    Game game({.sounds = true});
    CButton* button = addSceneButton(game.scene(), {.frames = "btnmenu", .position = kPlace}, [] {});
    game.press(KeyCode::KEY_RIGHT_ARROW);
    // Beside the focus pointer, which covers the button from its middle down.
    game.moveMouse(kPlace + ax::Vec2(-20, 20));
    // The mouse has taken the focus away, so Enter clicks nothing and makes no sound.
    game.press(KeyCode::KEY_ENTER);
    EXPECT_THAT(game.takeSounds(), testing::IsEmpty());

    game.click("btnmenu");
    EXPECT_THAT(game.takeSounds(), testing::ElementsAre("click"));
    EXPECT_FALSE(button->isEnabled());
    game.advance(1.1f);
    EXPECT_TRUE(button->isEnabled());
}

} // namespace
