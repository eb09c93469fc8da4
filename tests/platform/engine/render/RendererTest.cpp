/*
 * Draws small scenes and compares the colours that reach the screen. `textureOf` builds a texture
 * from rows of letters and `cells` reads the screen back in the same notation, so input and
 * expected output can be compared by eye. Tests draw either with sprites, often laid over four
 * cells by `spread`, or by calling the renderer directly from a function given to `paint`. That
 * function runs when a frame is drawn, not when it is handed over.
 */
#include "platform/engine/render/Renderer.h"
#include "platform/engine/render/Sprite.h"
#include "support/journey/Journey.h"

#include <gtest/gtest.h>

using namespace ax;

namespace {

// Read in both directions, from letter to colour and back. `textureOf` does not check its search,
// so its rows may use only these letters.
constexpr std::pair<char, Color4B> kColors[] = {
    {'r', Color4B::RED},   {'g', Color4B::GREEN}, {'b', Color4B::BLUE},
    {'w', Color4B::WHITE}, {'.', Color4B::BLACK}, {' ', Color4B::TRANSPARENT},
};

/// A texture with hard pixels, one for each letter, top row first.
RefPtr<Texture2D> textureOf(const std::vector<std::string_view>& rows)
{
    Image image;
    // The first row sets the width, so the others must be at least as long.
    image.initWithSize(int(rows[0].size()), int(rows.size()));
    for (int y = 0; y < image.getHeight(); ++y) {
        for (int x = 0; x < image.getWidth(); ++x) {
            const auto* entry = std::ranges::find(kColors, rows[y][x], &std::pair<char, Color4B>::first);
            // Rows are given from the top but pixels are counted from the bottom: of two rows, row
            // 0 goes to y = 1.
            setImagePixel(&image, x, image.getHeight() - 1 - y, entry->second.packed());
        }
    }
    RefPtr<Texture2D> texture = Texture2D::fromImage(image);
    texture->setSmooth(false);
    return texture;
}

/// A node that draws whatever a test says.
struct Painter : Node
{
    void draw(Renderer& renderer, const AffineTransform&) override { paint(renderer); }

    // Must be set before the first frame is drawn, since calling an empty function throws.
    std::function<void(Renderer&)> paint;
};

void fill(Renderer& renderer, const Rect& rect, Color4B color = Color4B::WHITE, Texture2D* texture = nullptr)
{
    renderer.drawQuad(Quad::of(rect, color), {}, {texture});
}

class RendererTest : public testing::Test
{
protected:
    /// The colours in the middles of the 100 x 100 cells at the bottom left, as rows of letters: "rg/bw".
    std::string cells(int columns, int rows)
    {
        // One capture serves all the cells, so they show the same frame.
        const RefPtr<Image> picture = game.capture();
        std::string letters;
        for (int row = rows - 1; row >= 0; --row) {
            for (int column = 0; column < columns; ++column) {
                const Color4B color = game.pixel(*picture, Vec2(column * 100 + 50, row * 100 + 50));
                const auto* entry = std::ranges::find(kColors, color, &std::pair<char, Color4B>::second);
                // The match is exact, so a mixed colour comes out as '?'.
                letters += entry == std::end(kColors) ? '?' : entry->first;
            }
            letters += row > 0 ? "/" : "";
        }
        return letters;
    }

    /// Shows the sprite over the four cells at the bottom left.
    Sprite* spread(Sprite* sprite)
    {
        sprite->setContentSize(200, 200);
        sprite->setPosition(100, 100);
        return game.add(sprite);
    }

    void paint(std::function<void(Renderer&)> painting)
    {
        // The node keeps the function beyond this call, so whatever it captures by reference has
        // to last until the last capture.
        game.add(autoreleased(new Painter))->paint = std::move(painting);
    }

    Journey game;
};

} // namespace

TEST_F(RendererTest, SpritesFlipTurnAndMirror)
{
    Sprite* sprite = spread(Sprite::createWithTexture(textureOf({"rg", "bw"})));
    EXPECT_EQ(cells(3, 2), "rg./bw.");
    sprite->setFlippedX(true);
    EXPECT_EQ(cells(2, 2), "gr/wb");
    sprite->setFlippedY(true);
    EXPECT_EQ(cells(2, 2), "wb/gr");
    // A scale of -1 mirrors both ways and so cancels the two flips.
    sprite->setScale(-1);
    EXPECT_EQ(cells(2, 2), "rg/bw");
    // A clockwise quarter turn: the left column "rb", read upwards as "br", becomes the top row.
    sprite->setRotation(90);
    EXPECT_EQ(cells(2, 2), "br/wg");
}

TEST_F(RendererTest, FramesMayBeRotatedTrimmedOrRepeated)
{
    const RefPtr<Texture2D> atlas = textureOf({"wr", "wg", "wb"});
    // The rectangle gives the size of the upright frame, 3 x 1. In the atlas the frame lies turned
    // and takes up the right column, 1 wide and 3 high.
    Sprite* sprite = game.add(Sprite::createWithTexture(atlas, {1, 0, 3, 1}, true));
    sprite->setAnchorPoint(Vec2::ZERO);
    sprite->setScale(100);
    EXPECT_EQ(cells(3, 2), ".../rgb");

    // The trimmed 2 x 1 part would sit centred in the 3 x 2 frame with its corner at (0.5, 0.5).
    // The offset moves the corner to (1, 1), the upper right.
    sprite->setSpriteFrame(SpriteFrame::createWithTexture(atlas, {1, 1, 2, 1}, true, {0.5f, 0.5f}, {3, 2}));
    EXPECT_EQ(cells(3, 2), ".gb/...");
    // The flip mirrors the trimmed margin together with the picture, so the empty column moves to
    // the right.
    sprite->setFlippedX(true);
    EXPECT_EQ(cells(3, 2), "bg./...");

    atlas->setRepeating(true);
    // Four texels of a row that is two wide read "wrwr". The flip from above still holds and turns
    // that into "rwrw".
    sprite->setTextureRect({0, 0, 4, 1});
    EXPECT_EQ(cells(4, 1), "rwrw");
}

TEST_F(RendererTest, NegativeZIsBehindTheParentAndOneTextureIsOneCall)
{
    const RefPtr<Texture2D> atlas = textureOf({"rgb"});
    // `color` is the column of the atlas: 0 is red, 1 green and 2 blue.
    const auto strip = [&](float color, float width) {
        Sprite* sprite = Sprite::createWithTexture(atlas, {color, 0, 1, 1});
        sprite->setAnchorPoint(Vec2::ZERO);
        sprite->setContentSize(width, 100);
        return sprite;
    };
    Sprite* parent = game.add(strip(1, 200));
    parent->addChild(strip(0, 100));
    // More corners than one call can number.
    for (int i = 0; i < 20'000; ++i)
        parent->addChild(strip(0, 0), -2);
    // Added last and yet drawn behind the parent, which hides all but its third cell.
    parent->addChild(strip(2, 300), -1);

    EXPECT_EQ(cells(4, 1), "rgb.");
    // 20,003 sprites have 80,012 corners, which take two calls with one texture instead of a call
    // for each sprite.
    EXPECT_EQ(game.director().getRenderer()->getDrawCallCount(), 2);
}

TEST_F(RendererTest, OpacityTintAndBlendFunctionMixColours)
{
    game.scene()->setBackgroundColor(Color4B::BLUE, -1);
    Sprite* sprite = spread(Sprite::createWithTexture(textureOf({"w"})));
    sprite->setColor(Color3B::RED);
    sprite->setOpacity(128);
    // Opacity 128 leaves 127 parts of the blue behind it. Added instead of mixed, the same red
    // leaves the blue at 255.
    EXPECT_PRED2(looksLike, game.pixel({50, 50}), Color4B(128, 0, 127, 255));
    sprite->setBlendFunc(BlendFunc::ADDITIVE);
    EXPECT_PRED2(looksLike, game.pixel({50, 50}), Color4B(128, 0, 255, 255));
}

TEST_F(RendererTest, ShrunkPicturesKeepThinLinesAndCleanEdges)
{
    // One white line in four on transparent black: at a quarter of the size, an even veil of white.
    Image lines;
    lines.initWithSize(64, 64);
    // 64 is a multiple of 4, so the marks fall into the same columns in each row.
    for (int i = 0; i < 64 * 64; i += 4)
        setImagePixel(&lines, i % 64, i / 64, 0xFFFFFFFF);
    game.scene()->setBackgroundColor(Color4B::RED, -1);
    Sprite* sprite = game.add(Sprite::createWithTexture(Texture2D::fromImage(lines)));
    sprite->setPosition(100, 100);
    sprite->setScale(0.25f);
    // Averaging has to weigh colours by their alpha. Otherwise the transparent black would darken
    // the veil itself, and green and blue would come to about 16 instead of 64.
    EXPECT_PRED2(looksLike, game.pixel({100, 100}), Color4B(255, 64, 64, 255));
}

TEST_F(RendererTest, GreyAndOwnProgramsChangeASpriteUntilTakenOff)
{
    Sprite* sprite = spread(Sprite::createWithTexture(textureOf({"rg", "bw"})));
    game.scene()->setGrey(true, true);
    const RefPtr<Image> grey = game.screenshot("grey-sprite-on");
    // Each colour as bright as the eye finds it.
    const std::pair<Vec2, uint8_t> levels[] = {{{50, 150}, 54}, {{150, 150}, 182}, {{50, 50}, 18}, {{150, 50}, 255}};
    // Red, green and blue count for about 21, 72 and 7 percent of the brightness, which of 255
    // makes 54, 182 and 18.
    for (const auto& [point, level] : levels)
        EXPECT_PRED2(looksLike, game.pixel(*grey, point), Color4B(level, level, level, 255)) << int{level};
    game.scene()->setGrey(false, true);
    game.screenshot("grey-sprite-off");
    EXPECT_EQ(cells(2, 2), "rg/bw");

    ProgramState* program = ProgramState::create("uniform vec3 u_rgb; void main() { FragColor = vec4(u_rgb, 1); }");
    ASSERT_TRUE(program);
    // The program ignores the texture, so all four cells turn into this one blue.
    program->setUniform("u_rgb", {0, 0, 1});
    sprite->setProgramState(program);
    EXPECT_EQ(cells(2, 2), "bb/bb");

    EXPECT_FALSE(ProgramState::create("not a program"));
    EXPECT_FALSE(game.takeWarnings().empty());
}

TEST_F(RendererTest, ScissorsNest)
{
    paint([](Renderer& renderer) {
        renderer.pushScissor({100, 0, 200, 100});
        fill(renderer, {0, 0, 500, 200}, Color4B::RED);
        // Only the overlap with the outer scissor counts: x from 200 to 300 and y from 0 to 100.
        renderer.pushScissor({200, 0, 300, 200});
        fill(renderer, {0, 0, 500, 200}, Color4B::GREEN);
        renderer.popScissor();
        renderer.popScissor();
        // Lies outside both scissors, so it shows only if the two pops have lifted them.
        fill(renderer, {400, 100, 100, 100}, Color4B::BLUE);
    });
    EXPECT_EQ(cells(5, 2), "....b/.rg..");
}

TEST_F(RendererTest, StencilsNestInvertAndLeaveNothingBehind)
{
    paint([holed = textureOf({"w w w"})](Renderer& renderer) {
        // Returns a function to be called later, so the colour is captured by value: the parameter
        // is gone by then.
        const auto flood = [&](Color4B color) { return [&, color] { fill(renderer, {0, 0, 500, 200}, color); }; };
        const auto insideOuter = [&] {
            flood(Color4B::RED)();
            // Inverted, the left column is what stays red. Within the outer mask, cells 0, 2 and 4
            // of the bottom row, that gives "r.g.g".
            renderer.drawClipped([&] { fill(renderer, {0, 0, 100, 200}); }, flood(Color4B::GREEN), {.inverted = true});
        };
        renderer.drawClipped(
            [&] {
                fill(renderer, {0, 0, 500, 100}, Color4B::WHITE, holed);
            },
            insideOuter, {.alphaThreshold = 0.5f});
        renderer.drawClipped(
            [&] {
                // No threshold here, so transparent texels count as well. Each texel is 40 wide,
                // which puts the cell middles at 50 and 150 on the two gaps, and both still turn
                // blue.
                fill(renderer, {0, 100, 200, 100}, Color4B::WHITE, holed);
            },
            flood(Color4B::BLUE), {});
    });
    EXPECT_EQ(cells(5, 2), "bb.../r.g.g");
}

TEST_F(RendererTest, TextureThatWasDrawnIntoIsUprightWithStraightAlphaWhenRead)
{
    Renderer& renderer = *game.director().getRenderer();
    const RefPtr<Texture2D> canvas = Texture2D::blank(200, 200);
    // The target is measured in 2 x 2 units, so one unit covers 100 pixels and the scissor below
    // is the upper left quarter.
    renderer.pushTarget(canvas, {2, 2});
    renderer.pushScissor({0, 1, 1, 1});
    fill(renderer, {0, 0, 2, 2}, Color4B::RED);
    renderer.popScissor();
    fill(renderer, {1, 0, 1, 1}, {0, 255, 0, 128});
    // Has to come before `popTarget`, while the canvas is still the target that is read.
    const RefPtr<Image> image = renderer.readPixels();
    renderer.popTarget();

    EXPECT_EQ(getImagePixel(image, 50, 150), 0xFFFF0000);
    // Premultiplied, this would read 0x80008000.
    EXPECT_EQ(getImagePixel(image, 150, 50), 0x8000FF00);
    spread(Sprite::createWithTexture(canvas));
    // The half-transparent green mixes with the black behind it into a colour that has no letter.
    EXPECT_EQ(cells(2, 2), "r./.?");
}
