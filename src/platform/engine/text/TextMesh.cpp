/*
 * Turns a laid-out text into textured quads and draws them, grouped into runs by colour and atlas
 * page. Each draw works out how many pixels a layout unit covers, picks a scale for the glyphs and
 * rebuilds the quads only if that scale or the atlas edition has changed. Quads are computed in
 * whole or fractional pixels but stored in layout units, so the node's transform still applies to
 * them. Colours can be replaced without a rebuild.
 */
#include "platform/engine/text/TextMesh.h"

#include "platform/engine/base/Clock.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/text/GlyphAtlas.h"
#include "platform/engine/text/TextLayout.h"

#include <cmath>

namespace ax {
namespace {

constexpr float kLargestGlyphPixels = 400;
// Sizes and outlines are rounded to quarters of a pixel, so 17.9 becomes 18 and nearly equal sizes
// share glyphs in the atlas.
constexpr float kSizeSteps = 4;
/// Small Latin letters are placed to a fraction of a pixel, or their gaps would look uneven.
constexpr float kFinePlacingBelowPixels = 36;
constexpr float kFineSteps = 3;
constexpr char32_t kFirstWideCharacter = 0x2E80;

/// Draws further apart than this are no animation.
constexpr int64_t kAnimationGapMillis = 100;
/// How far glyphs are stretched during a zoom before larger ones are rendered.
constexpr float kLargestStretch = 1.25f;
constexpr float kScaleTolerance = 0.002f;

float roundTo(float value, float stepsPerUnit)
{
    return std::round(value * stepsPerUnit) / stepsPerUnit;
}

// The tolerance is relative to `a`. A positive scale never matches 0.
bool isSameScale(float a, float b)
{
    return std::abs(a - b) <= kScaleTolerance * a;
}

/// Narrows a quad's place to lie between `left` and `right`, and its area of the texture with it.
void cutSides(Rect& place, Rect& area, float left, float right)
{
    const float from = std::max(place.getMinX(), left);
    // A quad wholly outside gets a width of 0, which `addLayer` then drops.
    const float width = std::max(0.0f, std::min(place.getMaxX(), right) - from);
    const float texturePerUnit = area.size.width / place.size.width;
    // The shift is measured from the old origin, so the area has to be changed before the place.
    area.origin.x += (from - place.origin.x) * texturePerUnit;
    area.size.width = width * texturePerUnit;
    place.origin.x = from;
    place.size.width = width;
}

} // namespace

void TextMesh::setColors(const TextColors& colors)
{
    colors_ = colors;
    for (Run& run : runs_) {
        for (Quad& quad : run.quads)
            quad.bottomLeft.color = quad.bottomRight.color = quad.topLeft.color = quad.topRight.color =
                colors_.*run.color;
    }
}

void TextMesh::draw(Renderer& renderer, const AffineTransform& transform, const Source& source)
{
    const float windowScale = renderer.getPixelScale();
    const float wanted =
        windowScale * std::max(Vec2(transform.a, transform.b).length(), Vec2(transform.c, transform.d).length());
    // Written as a negation so that a scale that is not a number also ends here. A font size of 0
    // would be a divisor below.
    if (!(wanted > 0 && source.layout.getFontSize() > 0))
        return;

    GlyphAtlas& atlas = renderer.getGlyphAtlas();
    const float scale = std::min(chooseScale(wanted, windowScale), kLargestGlyphPixels / source.layout.getFontSize());
    // After a change of edition the page pointers in the runs are out of date, so they must not be
    // drawn.
    if (atlasEdition_ != atlas.getEdition() || !isSameScale(scale, scale_)) {
        scale_ = scale;
        build(atlas, source);
    }

    // At rest and upright, every pixel of a glyph falls on one of the window.
    AffineTransform placed = transform;
    // Compared with the wanted scale, so text that is being stretched or is capped in size is not
    // snapped. At a window scale of 1.5, an offset of 10.2 is 15.3 pixels, is rounded to 15 and
    // becomes 10.
    if (transform.b == 0 && transform.c == 0 && isSameScale(wanted, scale_)) {
        placed.tx = roundTo(placed.tx, windowScale);
        placed.ty = roundTo(placed.ty, windowScale);
    }
    for (const Run& run : runs_)
        renderer.drawQuads(run.quads, placed, {.texture = run.page});
}

/// Rendering glyphs for every frame of a zoom would flood the atlas, so they are stretched until the zoom rests.
float TextMesh::chooseScale(float wanted, float windowScale)
{
    const int64_t now = Clock::monotonicMillis();
    // Once the zoom rests, the next draw wants the same scale as the last one, this turns false,
    // and sharp glyphs are built. Both members may be overwritten only after this test.
    const bool isZooming = scale_ > 0 && wanted != lastWantedScale_ && now - lastDrawMillis_ < kAnimationGapMillis;
    lastWantedScale_ = wanted;
    lastDrawMillis_ = now;

    if (!isZooming)
        return wanted;
    // Smaller scales pass as well, so zooming out reuses the large glyphs.
    if (wanted <= scale_ * kLargestStretch)
        return scale_;
    // Goes up to the window scale times a power of two, to leave room for further growth: at a
    // window scale of 1.5, a wanted 4 gives 6, which then serves up to 7.5.
    return windowScale * std::exp2(std::ceil(std::log2(std::max(1.0f, wanted / windowScale))));
}

void TextMesh::build(GlyphAtlas& atlas, const Source& source)
{
    // Starting over drops the glyphs, so it can happen only before the first lookup, and the
    // edition is read after it.
    atlas.startOverWhenFull();
    atlasEdition_ = atlas.getEdition();
    runs_.clear();

    const TextStyle& style = source.style;
    // Runs are drawn in the order in which they are added, so the shadow comes first and the text
    // ends up on top. The shadow takes the outline's width, to match the outlined shape.
    if (style.shadowOffset)
        addLayer(atlas, source, {&TextColors::shadow, style.outline, *style.shadowOffset});
    if (style.outline > 0)
        addLayer(atlas, source, {&TextColors::outline, style.outline});
    addLayer(atlas, source, {&TextColors::text});
}

void TextMesh::addLayer(GlyphAtlas& atlas, const Source& source, const Layer& layer)
{
    const TextLayout& layout = source.layout;
    GlyphStyle style = {.size = roundTo(layout.getFontSize() * scale_, kSizeSteps),
                        .outline = roundTo(layer.outline * scale_, kSizeSteps),
                        .bold = source.style.bold,
                        .italic = source.style.italic};
    // Whole pixels keep a shadow's glyphs at the same fractional shift as the text's.
    const Vec2 offset(std::round(layer.offset.x * scale_), std::round(layer.offset.y * scale_));

    for (const TextLayout::Line& line : layout.getLines()) {
        for (size_t index = line.begin; line.shown && index < line.end; ++index) {
            const char32_t character = layout.getText()[index];
            const bool isFine = style.size < kFinePlacingBelowPixels && character < kFirstWideCharacter;
            // A fine position of 10.4 becomes 10 1/3, which is pen 10 and shift 1/3; a coarse one
            // becomes 10 with no shift.
            const float x = roundTo(layout.getPenX(line, index) * scale_, isFine ? kFineSteps : 1);
            const Vec2 pen = Vec2(std::floor(x), std::round(line.baseline * scale_)) + offset;
            // Rounded again because the subtraction leaves float noise, and atlas keys compare
            // exactly.
            style.shift = roundTo(x - std::floor(x), kFineSteps);

            const GlyphAtlas::Glyph& glyph = atlas.find(source.font, character, style);
            if (!glyph.page)
                continue;
            Rect place((pen + glyph.place.origin) / scale_, glyph.place.size / scale_);
            Rect area = glyph.area;
            // The limits are widened by the outline, so that it survives around letters at the
            // box's edge.
            if (source.style.cutAtSides)
                cutSides(place, area, -layer.outline, layout.getBoxSize().width + layer.outline);
            if (!place.size.isEmpty())
                runFor(layer, glyph.page).quads.push_back(Quad::of(place, colors_.*layer.color, area));
        }
    }
}

TextMesh::Run& TextMesh::runFor(const Layer& layer, Texture2D* page)
{
    // Compares which colour member is meant, not its value, so layers of equal colour stay apart
    // and keep their order.
    const auto found =
        std::ranges::find_if(runs_, [&](const Run& run) { return run.color == layer.color && run.page == page; });
    return found != runs_.end() ? *found : runs_.emplace_back(Run{layer.color, page});
}

} // namespace ax
