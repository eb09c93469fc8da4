/*
 * Checks how widgets answer touches, the mouse and passing time, first with a button that logs its
 * looks and clicks and then with a slider. Input goes through a Journey, so each touch is offered
 * to the widgets in the order in which they lie on screen. The button's log is emptied whenever it
 * is read, and each check therefore covers only what happened since the one before. The slider is
 * painted in plain colours, so that single pixels tell which of its parts is showing.
 */
#include "platform/engine/ui/Widget.h"

#include "platform/engine/render/ClippingNode.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/engine/ui/Slider.h"
#include "support/journey/Journey.h"

#include <gmock/gmock.h>

namespace {

using namespace ax;
using testing::ElementsAre;

constexpr Vec2 kMiddle(300, 300);
constexpr Vec2 kElsewhere(800, 600);

/// Notes its looks and clicks, and shrinks while pressed as the game's buttons do.
class Button : public ui::Widget
{
public:
    Button()
    {
        setContentSize(100, 100);
        setPosition(kMiddle);
        setTouchEnabled(true);
        addClickEventListener([this](Object*) { log_ += "click "; });
    }
    std::string takeLog() { return std::exchange(log_, {}); }

private:
    void onPressStateChangedToNormal() override { show("normal ", 1); }
    void onPressStateChangedToPressed() override { show("pressed ", 0.9f); }
    void onPressStateChangedToDisabled() override { show("disabled ", 1); }
    // The scale makes the pressed button really smaller: at 0.9 it spans 255 to 345 instead of 250
    // to 350.
    void show(const char* look, float scale)
    {
        log_ += look;
        setScale(scale);
    }

    std::string log_;
};

struct WidgetTest : testing::Test
{
    Journey game;
    Button* button = game.add(autoreleased(new Button));
};

TEST_F(WidgetTest, ClicksOnlyWhenReleasedInside)
{
    game.click(kMiddle);
    EXPECT_EQ(button->takeLog(), "pressed normal click ");
    // Leaving before the release brings back the normal look without a click, and a press that
    // starts outside does not begin when the pointer comes in.
    game.drag(kMiddle, kElsewhere);
    EXPECT_EQ(button->takeLog(), "pressed normal ");
    game.drag(kElsewhere, kMiddle);
    EXPECT_EQ(button->takeLog(), "");
    // The point 348 is inside the button at rest but outside its pressed size, which ends at 345.
    // The release still has to count as inside.
    game.drag({348, 300}, {348, 303});
    EXPECT_EQ(button->takeLog(), "pressed normal click ") << "the shrunken look does not lose a press at the edge";
}

TEST_F(WidgetTest, OnlyTheFrontmostUsableWidgetTakesATouch)
{
    Node* parent = game.add(Node::create());
    Button* front = autoreleased(new Button);
    parent->addChild(front);
    // Tells whether a click in the middle got through to the button at the back. Reading the log
    // also clears it for the next call.
    const auto reachesBack = [&] {
        game.click(kMiddle);
        return !button->takeLog().empty();
    };

    EXPECT_FALSE(reachesBack());
    parent->setVisible(false);
    EXPECT_TRUE(reachesBack());
    parent->setVisible(true);
    front->setEnabled(false);
    EXPECT_TRUE(reachesBack());
    front->setEnabled(true);
    front->setTouchEnabled(false);
    EXPECT_TRUE(reachesBack());
    front->setTouchEnabled(true);

    // The view covers only 0 to 100 from the corner of the screen, while the button it holds lies
    // around (300, 300).
    auto* view = game.add(extension::ScrollView::create({100, 100}));
    view->getContainer()->addChild(front);
    EXPECT_TRUE(reachesBack()) << "it lies outside the view that holds it";

    // A clipping node hides the front one but where its stencil lies, and a touch elsewhere goes on behind it.
    Node* stencil = Node::create();
    auto* clipping = game.add(ClippingNode::create(stencil));
    clipping->setPosition(kMiddle);
    front->removeFromParent();
    front->setPosition(Vec2::ZERO);
    clipping->addChild(front);
    // Positions are relative to the clipping node, so the click falls on (0, 0). The first stencil
    // contains that point and the front button takes the touch; the second starts at 10 and lets
    // it through. An empty stencil does not shut the front button off.
    const std::pair<Rect, bool> rows[] = {
        {Rect(-50, -50, 100, 100), false}, {Rect(10, 10, 40, 40), true}, {Rect(), false}};
    for (const auto& [shown, reached] : rows) {
        stencil->setPosition(shown.origin);
        stencil->setContentSize(shown.size);
        EXPECT_EQ(reachesBack(), reached) << "clipped to " << shown.size.width << " x " << shown.size.height;
    }
}

TEST_F(WidgetTest, IsDisabledForTheDelayUnlessToldOtherwise)
{
    // The button is disabled at once and takes the state it was given only after the delay. The
    // click after 0.9 s therefore leaves no trace in the log.
    button->setEnabledDelayed(true, 1);
    game.advance(0.9f);
    game.click(kMiddle);
    EXPECT_EQ(button->takeLog(), "disabled ");
    game.advance(0.2f);
    EXPECT_EQ(button->takeLog(), "normal ");

    button->setEnabledDelayed(true, 1);
    // A later direct call overrides the pending change, which would otherwise enable the button
    // after a second.
    button->setEnabled(false);
    game.advance(2);
    EXPECT_FALSE(button->isEnabled());
}

TEST_F(WidgetTest, ASimulatedClickLooksPressedForAMoment)
{
    button->simulateClick();
    game.advance(0.05f);
    // The click is reported while the button still looks pressed; the normal look follows on its
    // own within 0.15 s.
    EXPECT_EQ(button->takeLog(), "pressed click ");
    game.advance(0.1f);
    EXPECT_EQ(button->takeLog(), "normal ");
}

TEST_F(WidgetTest, ReportsTheMouseAndSurvivesRemovalByItsOwnCallback)
{
    std::vector<bool> inside;
    button->setMouseOverCallback([&](Object*, bool isInside, Vec2) { inside.push_back(isInside); });
    game.moveMouse(kMiddle);
    game.moveMouse(kElsewhere);
    EXPECT_THAT(inside, ElementsAre(true, false));

    bool clicked = false;
    // The touch callback runs before the click is reported and takes the button out of the scene,
    // so the widget has to last until its click listener has been called too.
    button->addTouchEventListener([&](Object*, auto type) {
        if (type == ui::Widget::TouchEventType::ENDED)
            button->removeFromParent();
    });
    button->addClickEventListener([&](Object*) { clicked = true; });
    game.click(kMiddle);
    EXPECT_TRUE(clicked);
}

RefPtr<Texture2D> paint(int width, int height, const std::function<Color4B(int x, int y)>& colorAt)
{
    const auto image = makeRef<Image>();
    image->initWithSize(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            setImagePixel(image, x, y, colorAt(x, y).packed());
    }
    return Texture2D::fromImage(*image);
}

struct SliderTest : testing::Test
{
    /// The bar runs from x = 200 to 400. Its progress picture, green and then yellow, lies rotated in its texture.
    SliderTest()
    {
        const auto bar = paint(200, 20, [](int, int) { return Color4B::BLUE; });
        const auto ball = paint(64, 64, [](int, int) { return Color4B::RED; });
        // Once turned upright, the rows from 100 on form the left half of the progress picture,
        // which is why green comes first.
        const auto progress = paint(20, 200, [](int, int y) { return y >= 100 ? Color4B::GREEN : Color4B::YELLOW; });
        slider = game.add(ui::Slider::create(bar, {}, false, ball, {8, 8, 30, 30}, false));
        // The rectangle has the size of the upright picture, 200 x 20, though the picture takes up
        // 20 x 200 in the texture.
        slider->loadProgressBarTexture(progress, {0, 0, 200, 20}, true);
        slider->setPosition(kMiddle);
        slider->addEventListener([this](ui::Slider* sender, ui::Slider::EventType type) {
            if (type == ui::Slider::EventType::ON_PERCENTAGE_CHANGED)
                reported.push_back(sender->getPercent());
        });
    }

    Journey game;
    ui::Slider* slider;
    std::vector<int> reported;
};

TEST_F(SliderTest, ReportsEachChangeOfItsClampedValue)
{
    // The second 40 changes nothing and is not reported; 150 and -3 are cut to 100 and 0. Lowering
    // the maximum to 5 pulls 90 down with it, and with a maximum of 0 the drag has nothing left to
    // change.
    for (const int percent : {40, 40, 150, -3, 90})
        slider->setPercent(percent);
    slider->setMaxPercent(5);
    slider->setMaxPercent(0);
    game.drag({200, 300}, {400, 300});
    EXPECT_THAT(reported, ElementsAre(40, 100, 0, 90, 5, 0));
}

TEST_F(SliderTest, FollowsThePointerAndShowsTheProgressUpToTheBall)
{
    EXPECT_EQ(slider->getContentSize(), Size(200, 20));
    game.click({250, 300});
    EXPECT_EQ(slider->getPercent(), 25);
    // The ball is 30 wide and centred on 250, so the press holds it 10 to the right of its centre.
    // At 360 the centre is at 350, which is (350 - 200) / 200 = 75 percent. The press at 313 lies
    // above the bar, which ends at 310, and so meets only the ball.
    game.drag({260, 313}, {360, 500});
    EXPECT_EQ(slider->getPercent(), 75) << "the ball keeps its place under the pointer";

    const auto picture = game.capture();
    // The progress changes colour at 300, halfway along the bar, and not halfway to the ball. The
    // ball covers 335 to 365; beyond it the bare bar shows.
    EXPECT_PRED2(looksLike, game.pixel(*picture, {290, 300}), Color4B::GREEN);
    EXPECT_PRED2(looksLike, game.pixel(*picture, {310, 300}), Color4B::YELLOW);
    EXPECT_PRED2(looksLike, game.pixel(*picture, {350, 312}), Color4B::RED);
    EXPECT_PRED2(looksLike, game.pixel(*picture, {390, 300}), Color4B::BLUE);
}

} // namespace
