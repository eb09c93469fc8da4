/*
 * Draws labels and rich text in a game window and judges them by their measured sizes and by the
 * pixels captured. `Ink` sums up where something is drawn and how sharp its edges are, while
 * `countPixels` looks for one exact colour. The sizes expected rest on a font whose Chinese
 * characters are as wide as the font size and whose lines are 1.2 times as high. Positions are
 * given for 1280 by 720, so in a window of 640 by 360 everything appears at half size.
 */
#include "platform/engine/text/Label.h"

#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/text/GlyphAtlas.h"
#include "platform/engine/text/RichText.h"
#include "support/journey/Journey.h"

#include <gtest/gtest.h>

namespace {

using namespace ax;

// The anchor at the lower left makes the box's origin the corner of the text. A width or height of
// 0 leaves that side open, to be set by the text.
Label* addLabel(Journey& game, std::string_view text, float size, const Rect& box)
{
    Label* label = game.add(Label::createWithTTF(text, "fonts/font.ttc", size));
    label->setAnchorPoint(Vec2::ZERO);
    label->setTextBox(box);
    return label;
}

/// What is drawn on the black screen, in the window's pixels from the bottom left.
struct Ink
{
    Rect bounds;
    // Pixels whose brightest channel is above 230, the inside of the strokes.
    int solid = 0;
    // Pixels between black and solid, mostly the smoothed edges; blurred text has more of them.
    int partial = 0;

    explicit Ink(Journey& game)
    {
        const auto picture = game.capture();
        for (int y = 0; y < picture->getHeight(); ++y) {
            for (int x = 0; x < picture->getWidth(); ++x) {
                const Color4B color(getImagePixel(picture, x, y));
                // The brightest channel decides, so pure red or blue text counts as ink just as
                // white text does.
                const int level = std::max({color.r, color.g, color.b});
                if (level < 24)
                    continue;
                const Rect pixel(x, y, 1, 1);
                // The first ink pixel starts the bounds; joining it to the empty rectangle at the
                // origin would count a corner where nothing is drawn.
                bounds = solid + partial == 0 ? pixel : bounds.unionWithRect(pixel);
                ++(level > 230 ? solid : partial);
            }
        }
    }
};

// Only exact matches count, alpha included. Smoothed edges are left out, so callers ask for a few
// hundred pixels rather than a precise number.
int countPixels(Journey& game, Color4B color)
{
    const auto picture = game.capture();
    int count = 0;
    for (int y = 0; y < picture->getHeight(); ++y) {
        for (int x = 0; x < picture->getWidth(); ++x)
            count += getImagePixel(picture, x, y) == color.packed();
    }
    return count;
}

TEST(Label, MeasuresItsTextButAnswersWidthAndHeightWithItsBox)
{
    Journey game;
    Label* label = Label::createWithSystemFont("東南西北", "", 20);
    EXPECT_EQ(label->getContentSize(), Size(80, 24));
    EXPECT_EQ(label->getWidth(), 0);

    // A width of 50 holds two characters of 20 but not three, so four make two lines of 24. The
    // measured size grows to 48 while getHeight still answers the box's open 0.
    label->setTextBox({7, 9, 50, 0});
    EXPECT_EQ(label->getContentSize(), Size(50, 48));
    EXPECT_EQ(label->getPosition(), Vec2(7, 9));
    EXPECT_EQ(Size(label->getWidth(), label->getHeight()), Size(50, 0));
    EXPECT_EQ(label->getStringNumLines(), 2);

    // For a missing file one factory gives no label at all, the other gives one in a substitute
    // font.
    EXPECT_EQ(Label::createWithTTF("東", "fonts/none.ttf", 20), nullptr);
    EXPECT_EQ(Label::createWithFallback("東", "fonts/none.ttf", 20)->getContentSize(), Size(20, 24));
    EXPECT_FALSE(game.takeMisses().empty());
}

TEST(Label, TextAsHighAsItsBoxStandsInTheMiddle)
{
    Journey game({640, 360});
    // The box's middle, (400, 240), falls on pixel (200, 120) in this half-size window, and its
    // height of 80 on 40 pixels.
    Label* label = addLabel(game, "", 80, {200, 200, 400, 80});
    label->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
    label->setOverflow(Label::Overflow::SHRINK);
    for (const char* text : {"國東", "HH88"}) {
        label->setString(text);
        const Rect ink = Ink(game).bounds;
        // A line at size 80 is 96 high, more than the box, yet a single line may be as large as
        // the box is high and must not shrink.
        EXPECT_EQ(label->getLayout().getFontSize(), 80);
        EXPECT_NEAR(ink.getMidX(), 200, 2) << text;
        EXPECT_NEAR(ink.getMidY(), 120, 1.5) << text;
        EXPECT_LE(ink.size.height, 40) << text;
    }
}

TEST(Label, ClampCutsTheTextAtTheBox)
{
    Journey game;
    Label* label = addLabel(game, "一一一一一一", 40, {100, 100, 100, 40});
    label->enableWrap(false);
    // Six characters of 40 reach from 100 to 340, less the little space at the side of the last
    // stroke.
    EXPECT_GT(Ink(game).bounds.getMaxX(), 330);
    label->setOverflow(Label::Overflow::CLAMP);
    // The box ends at 200, in the middle of the third character, so its stroke must be cut exactly
    // there and not dropped as a whole.
    EXPECT_EQ(Ink(game).bounds.getMaxX(), 200);
}

TEST(Label, IsAsSharpInALargeWindowOrScaledUpAsALargerFontIs)
{
    // Returns the solid and partial counts of one setup. All three setups come to 60 pixels: 60 *
    // 1, 20 * 3, and 40 in a window 1.5 times as large.
    const auto inkOf = [](Size window, float fontSize, float scale) {
        Journey game(window);
        // The origin lies between two pixels, at 100.3 in one window and 150.45 in the larger, and
        // the counts must be equal all the same.
        Label* label = addLabel(game, "麻將 Mahjong", fontSize, {100.3f, 100.4f, 0, 0});
        game.capture();
        // A zoom, drawn frame by frame, that then rests.
        for (const float progress : {0.3f, 0.6f, 1.0f, 1.0f}) {
            label->setScale(1 + (scale - 1) * progress);
            game.step();
            game.director().drawScene();
        }
        const Ink ink(game);
        return std::pair(ink.solid, ink.partial);
    };
    const auto large = inkOf({1280, 720}, 60, 1);
    EXPECT_GT(large.first, large.second);
    EXPECT_EQ(inkOf({1280, 720}, 20, 3), large);
    EXPECT_EQ(inkOf({1920, 1080}, 40, 1), large);
}

TEST(Label, GreyRecoloursTextOutlineAndShadowUntilItIsTakenOff)
{
    Journey game({640, 360});
    Label* label = addLabel(game, "中", 300, {200, 200, 0, 0});
    label->setTextColor(Color4B::RED);
    label->enableOutline(Color4B::GREEN, 8);
    label->enableShadow(Color4B::BLUE, {12, -12});
    const auto before = game.screenshot("grey-label-before");
    for (const Color4B color : {Color4B::RED, Color4B::GREEN, Color4B::BLUE})
        EXPECT_GT(countPixels(game, color), 500);

    label->setGrey(true, false);
    game.screenshot("grey-label-on");
    EXPECT_EQ(countPixels(game, Color4B::RED), 0);
    // Three separate greys show that text, outline and shadow are each converted from their own
    // colour and still stand out from one another.
    for (const uint8_t level : {170, 88, 44})
        EXPECT_GT(countPixels(game, {level, level, level, 255}), 500) << int{level};

    label->setGrey(false, false);
    // Compares byte for byte, so the original colours must come back exactly.
    EXPECT_TRUE(std::ranges::equal(game.screenshot("grey-label-off")->getData(), before->getData()));

    game.scene()->setCascadeColorEnabled(true);
    game.scene()->setColor({128, 255, 255});
    // The scene's colour multiplies the label's: 255 * 128 / 255 leaves 128 red, and the zeros
    // stay zero.
    EXPECT_GT(countPixels(game, {128, 0, 0, 255}), 500);
}

TEST(Label, LabelsOfAnySizeAndStyleShareOneDrawCall)
{
    Journey game;
    // Mixes sizes from 16 to 35, outlines of 0, 1 and 2, and bold on every second label; none of
    // these may split the batch.
    for (int i = 0; i < 50; ++i) {
        const int column = i % 10;
        const int row = i / 10;
        Label* label = addLabel(game, "自摸 " + std::to_string(i), 16.0f + i % 20, Rect(column * 120, row * 60, 0, 0));
        label->enableOutline(Color4B::BLUE, i % 3);
        label->enableBold(i % 2);
    }
    // Draws the frame whose draw calls are counted next.
    game.capture();
    EXPECT_EQ(game.director().getRenderer()->getDrawCallCount(), 1);
}

TEST(Label, LooksTheSameAfterTheGlyphAtlasHasOverflowed)
{
    Journey game({640, 360});
    addLabel(game, "麻將 Mahjong", 60, {100, 100, 0, 0});
    const auto before = game.capture();

    GlyphAtlas& atlas = game.director().getRenderer()->getGlyphAtlas();
    const unsigned edition = atlas.getEdition();
    // Asks for ever new characters at a huge size until the atlas starts over, which shows as a
    // changed edition. The label was drawn with the earlier edition and must find its glyphs anew.
    for (char32_t character = U'龜'; atlas.getEdition() == edition; --character) {
        atlas.find(*Font::fromSystem(""), character, {.size = 400});
        atlas.startOverWhenFull();
    }
    EXPECT_TRUE(std::ranges::equal(game.capture()->getData(), before->getData()));
}

TEST(RichText, MeasuresAndColoursItsMarkup)
{
    Journey game({640, 360});
    const auto sizeOf = [](std::string_view markup) {
        return ui::RichText::createWithXML(markup, 20)->getContentSize();
    };
    const auto plainSize = [](std::string_view text) {
        return Label::createWithSystemFont(text, "", 20)->getContentSize();
    };

    // 20 + 2 * 40 + 20 = 120 wide, and the largest size on the line sets its height, 40 * 1.2 =
    // 48.
    EXPECT_EQ(sizeOf("東<font size='40'>南<b>西</b></font><a href='x'>北</a>"), Size(120, 48));
    EXPECT_EQ(sizeOf("<font>東南</font><br/>西"), Size(40, 48));
    // An unknown colour and a negative size are ignored, and the entity counts as one character.
    // The pieces are measured singly, hence the small tolerance.
    EXPECT_NEAR(sizeOf("<font color='none' size='-3'>a</font> <font>&amp;</font>").width, plainSize("a &").width, 0.01);
    // Markup that does not parse is shown as it was written instead of being dropped.
    EXPECT_EQ(sizeOf("</font>a<font"), plainSize("</font>a<font"));

    auto* text = game.add(ui::RichText::createWithXML("中<font color='#00FF00'>發</font>", 200, Color4B::RED));
    text->setPosition(640, 360);
    EXPECT_GT(countPixels(game, Color4B::RED), 500);
    EXPECT_GT(countPixels(game, Color4B::GREEN), 500);
    text->setOpacity(0);
    // Fully transparent text leaves no ink, so the bounds were never started.
    EXPECT_TRUE(Ink(game).bounds.size.isEmpty());
}

TEST(Label, ShowsWrappedOutlinedAndShrunkText)
{
    Journey game;
    // A sprite without a picture, stretched to the box and tinted. It is added before its label
    // and so lies behind it.
    const auto addPanel = [&](const Rect& box, Color3B color) {
        Sprite* panel = game.add(Sprite::create());
        panel->setAnchorPoint(Vec2::ZERO);
        panel->setPosition(box.origin);
        panel->setTextureRect({Vec2::ZERO, box.size});
        panel->setColor(color);
    };
    const auto addBoxed = [&](std::string_view text, float size, const Rect& box) {
        addPanel(box, Color3B(0x0F5A45));
        Label* label = addLabel(game, text, size, box);
        label->setOverflow(Label::Overflow::SHRINK);
        return label;
    };

    float x = 20;
    for (const char* text : {"台灣麻將每人手持十六張牌，湊成五組「順子」或「刻子」，再加上一對將牌，即可胡牌。",
                             "Each player holds sixteen tiles, and wins with five sets (chows or pungs) and a pair."}) {
        EXPECT_GT(addBoxed(text, 36, {x, 520, 600, 180})->getStringNumLines(), 1);
        Label* outlined = addBoxed(text, 40, {x, 320, 600, 180});
        outlined->setAlignment(TextHAlignment::CENTER, TextVAlignment::CENTER);
        outlined->setTextColor(Color4B(0xFFE2B04A));
        outlined->enableOutline(Color4B(0xFF3A1512), 3);
        // The text has to shrink to less than half the size asked for before it fits this small
        // box.
        EXPECT_LT(addBoxed(text, 40, {x, 240, 290, 60})->getLayout().getFontSize(), 20);
        addBoxed(text, 40, {x + 310, 200, 290, 100})->enableBold();
        Label* slanted = addBoxed(text, 40, {x, 90, 600, 90});
        slanted->enableItalics();
        slanted->enableShadow();
        // Moves on to the right half of the window for the second text.
        x += 640;
    }
    game.add(ui::RichText::createWithXML(
                 "恭喜 <font color='#FFD700' size='44'><b>Amy</b></font> 胡出 <i>大四喜</i> ★ ♪", 30))
        ->setPosition(640, 45);
    // Outline, bold, slant and shadow are checked by no expectation here; the picture is there to
    // be looked at.
    game.screenshot("text");
}

} // namespace
