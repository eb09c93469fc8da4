/*
 * Keeps the table's backdrop up to date as children of one table node, found again by the names
 * "background" and "cloth". A change first retires the old picture and takes its name away, then
 * adds the new one under that name, so the two can overlap while they fade. Two counters, started
 * from the minute and the hour, choose what comes next. The view mode decides which kind of cloth
 * is built and whether there is a background at all, so switching it rebuilds both.
 */
#include "overlays/Wallpaper.h"

#include "app/App.h"
#include "foundation/FilePack.h"
#include "foundation/core/FormatText.h"
#include "foundation/core/Function.h"
#include "foundation/core/NumberText.h"
#include "platform/engine/actions/Actions.h"
#include "platform/engine/render/ClippingNode.h"
#include "platform/engine/render/LayerGradient.h"
#include "table/TableValues.h"
#include "widgets/Sprites.h"

#include <cmath>

namespace {

constexpr const char* kFolder = "bg";
constexpr int kBackgroundCount = 9;
constexpr int kClothCount = 4;
constexpr int kBackgroundZ = 1;
constexpr int kClothZ = 3;
constexpr float kFadeSeconds = 0.5f;
/// The old cloth stays until the new one has all but covered it.
constexpr float kClothOverlapSeconds = 0.4f;

constexpr ax::Size kScreen{1280, 720};
// Anchored at the middle of its bottom edge, so a picture 640 wide covers the 1280 of the screen
// and grows upwards from its lower edge.
constexpr Placement kHalfSizePicture{.position = {640, 0}, .anchor = ax::Vec2::ANCHOR_MIDDLE_BOTTOM, .scale = 2};
constexpr ax::Rect kDiscardPanel{340, 210, 580, 340};

/// The table fills the screen's width up to this height, and narrows from there to its far edge.
constexpr float kTableShoulder = 270;
constexpr ax::Size kTableSize{1280, 536};
// Runs up the left side, along the far edge and down the right side. makePlainTable picks its edge
// line out by index, so the order matters.
constexpr ax::Vec2 kTableOutline[] = {{0, 4},      {0, kTableShoulder},    {222, 536},
                                      {1060, 536}, {1280, kTableShoulder}, {1280, 4}};

/// Null when the picture is missing.
ax::Texture2D* findPicture(const std::string& name)
{
    // The shared white texture counts as a missing picture, which lets callers test for null and
    // choose their own fallback.
    ax::Texture2D* texture = App::getTexture(kFolder, name);
    return texture == getWhiteTexture() ? nullptr : texture;
}

void retire(ax::Node* picture, bool animate, float delay)
{
    if (!picture)
        return;
    // The fading picture stays in the tree for a while, an old cloth for 0.4 + 0.5 seconds. With
    // its name it could be found in place of its successor at the next change.
    picture->setName("");
    if (animate)
        picture->runAction(ax::Sequence::create(ax::DelayTime::create(delay), ax::FadeOut::create(kFadeSeconds),
                                                ax::RemoveSelf::create()));
    else
        picture->removeFromParent();
}

void fadeIn(ax::Node* picture)
{
    picture->setOpacity(0);
    picture->runAction(ax::FadeIn::create(kFadeSeconds));
}

/// Filling pixels is what a software driver spends its time on, so what the table hides is not drawn.
void trimBehindTable(ax::Sprite& background)
{
    const ax::Size whole = background.getContentSize();
    // In the picture's own pixels: 270 / 2 - 1 = 134, one less than the table covers, so that no
    // gap opens at the shoulder. Passing the whole size keeps the anchor where it was, and the
    // offset lifts the remaining part by half of what was cut: a picture 360 high keeps 226, with
    // its center at 180 + 67 = 247.
    const float hidden = std::floor(kTableShoulder / kHalfSizePicture.scale) - 1;
    if (whole.height > hidden)
        background.setTextureRect({0, 0, whole.width, whole.height - hidden}, false, whole, {0, hidden / 2});
}

void addLogo(ax::Node* cloth, float y)
{
    // The height is in the cloth's own units; on a cloth drawn at scale 2, 140 comes out 280 above
    // its lower edge.
    addPlaced(cloth, App::createSprite(kFolder, "tlogo.png"), {.position = {cloth->getWidth() / 2, y}});
}

ax::Node* makeFlatCloth(int number)
{
    constexpr float kRadius = 20;
    constexpr unsigned kSegments = 20;
    constexpr ax::Color3B kPlainFelt{0x0F5A45};

    ax::Texture2D* weave = findPicture(formatText("t%da.jpg", number));
    auto* cloth = ax::Sprite::create();
    cloth->setTexture(weave);
    // The rectangle has the size of the screen whatever the image measures, so a smaller image
    // needs the repeat mode to tile.
    cloth->setTextureRect({{}, kScreen});
    if (weave)
        weave->setRepeating(true);
    else
        cloth->setColor(kPlainFelt);
    // The plain felt's tint must stop at the cloth, or it would colour the panel and the logo too.
    cloth->setCascadeColorEnabled(false);
    place(*cloth, {.position = {640, 0}, .anchor = ax::Vec2::ANCHOR_MIDDLE_BOTTOM});

    auto* panel = addPlaced(cloth, ax::DrawNode::create(), {.position = kDiscardPanel.origin});
    const ax::Vec2 corner{kDiscardPanel.size.width, kDiscardPanel.size.height};
    panel->drawSolidRoundedRect({}, corner, kRadius, kSegments, {0, 0, 0, 51});
    panel->drawRoundedRect({}, corner, kRadius, kSegments, {89, 89, 89, 255});
    addLogo(cloth, 380);
    return cloth;
}

ax::Node* makePlainTable()
{
    auto* shape = ax::DrawNode::create();
    shape->drawSolidPoly(kTableOutline, ax::Color4B::WHITE);
    auto* table = ax::ClippingNode::create(shape);
    // The clipping node takes no size from its outline, and addLogo centers by this width.
    table->setContentSize(kTableSize);

    addPlaced(table, ax::LayerGradient::create({210, 171, 132, 255}, {140, 98, 80, 255}, {0, 1}),
              Placement::filling({{}, kTableSize}));
    auto* edge = ax::DrawNode::create();
    // Points 1 to 4, left open: the two slanting sides and the far edge get the line, the sides
    // along the screen's border do not. Inside the clipping node, the outer half of the stroke is
    // cut off.
    edge->drawPoly(std::span(kTableOutline).subspan(1, 4), false, ax::Color4B::BLACK, 8);
    table->addChild(edge);
    return table;
}

ax::Node* makePerspectiveCloth(int number)
{
    ax::Node* cloth = ax::Sprite::createWithTexture(findPicture(formatText("t%d.png", number)));
    if (cloth)
        place(*cloth, kHalfSizePicture);
    else
        cloth = makePlainTable();
    addLogo(cloth, 140);
    return cloth;
}

} // namespace

// At 14:37 the first background is 37 % 9 + 1 = 2 and the first cloth 14 % 4 + 1 = 3.
Wallpaper::Wallpaper(ax::Node* table)
    : table_(table), backgroundCounter_(textToInt(Function::formatTime("%M"))),
      clothCounter_(textToInt(Function::formatTime("%H")))
{
}

void Wallpaper::showBackground(bool animate)
{
    // Comes before the test of the view, so that the flat view still loses its old background; the
    // counter then stays as it is.
    retire(table_->getChildByName("background"), animate, 0);
    if (!viewMode_)
        return;

    const int number = backgroundCounter_++ % kBackgroundCount + 1;
    auto* background = ax::Sprite::createWithTexture(findPicture(formatText("%02d.jpg", number)));
    if (!background)
        background = App::createSprite(kFolder, "bg1.png");
    trimBehindTable(*background);
    place(*background, kHalfSizePicture);
    table_->addChild(background, kBackgroundZ, "background");
    if (animate)
        fadeIn(background);
}

void Wallpaper::showTableCloth(bool animate)
{
    // The delay keeps the old cloth opaque until the new one is at 80 percent; fading both at once
    // would let the background shine through.
    retire(table_->getChildByName("cloth"), animate, kClothOverlapSeconds);

    const int chosen = TableValues::tableColor;
    // A chosen cloth leaves the counter alone, so the sequence later resumes where it stopped.
    const int number = chosen != 0 ? chosen : clothCounter_++ % kClothCount + 1;
    ax::Node* cloth = viewMode_ ? makePerspectiveCloth(number) : makeFlatCloth(number);
    table_->addChild(cloth, viewMode_ ? kClothZ : kBackgroundZ, "cloth");
    if (animate)
        fadeIn(cloth);
}

void Wallpaper::setViewMode(bool mode)
{
    // Without this, setting the same mode again would move on to other pictures.
    if (mode == viewMode_)
        return;
    // Set first, because both calls below read it.
    viewMode_ = mode;
    showBackground(false);
    showTableCloth(false);
}
