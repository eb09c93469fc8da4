/*
 * Renders glyphs on first use and packs them onto shelves of square texture pages. A lookup goes
 * through the glyph map; a miss rasterizes the glyph, finds it a shelf and uploads it to the
 * newest page. Starting over replaces the whole atlas, and glyphs found earlier then no longer
 * hold, which callers notice by the changed edition.
 */
#include "platform/engine/text/GlyphAtlas.h"

namespace ax {
namespace {

constexpr int kPageSide = 2048;
constexpr size_t kMostPages = 4;
/// Clear pixels around each glyph, so that its edges fade out when it is drawn scaled or turned.
constexpr int kMargin = 1;
/// Shelf heights are multiples of this, so that glyphs of nearly the same height share shelves.
constexpr int kShelfStep = 8;

unsigned nextEdition()
{
    static unsigned last = 0;
    return ++last;
}

} // namespace

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const
{
    size_t hash = key.character;
    // Lengths count in sixteenths, so shifts of 0, 1/3 and 2/3 give 0, 5 and 10. Keys that differ
    // just in font or italics hash alike and are told apart by `==`.
    for (const float length : {key.style.size, key.style.outline, key.style.shift})
        hash = hash * 8191 + static_cast<size_t>(length * 16);
    return hash * 2 + key.style.bold;
}

GlyphAtlas::GlyphAtlas() : edition_(nextEdition()) {}

const GlyphAtlas::Glyph& GlyphAtlas::find(Font& font, char32_t character, const GlyphStyle& style)
{
    const auto [entry, isNew] = glyphs_.try_emplace({&font, character, style});
    if (isNew)
        entry->second = store(font.rasterize(character, style));
    return entry->second;
}

void GlyphAtlas::startOverWhenFull()
{
    if (pages_.size() > kMostPages)
        *this = GlyphAtlas();
}

GlyphAtlas::Glyph GlyphAtlas::store(const GlyphBitmap& bitmap)
{
    const int width = bitmap.width + 2 * kMargin;
    const int height = bitmap.height + 2 * kMargin;
    // The empty glyph stays in the map too, so the font is not asked for it again.
    if (bitmap.coverage.empty() || width > kPageSide || height > kPageSide)
        return {};

    // This may begin a new page, so `pages_.back()` must be read after it.
    Shelf& shelf = shelfFor(width, height);
    const int left = std::exchange(shelf.usedWidth, shelf.usedWidth + width);
    pages_.back()->updateRegion(left + kMargin, shelf.top + kMargin, bitmap.width, bitmap.height, bitmap.coverage);

    const Size size(width, height);
    return {.page = pages_.back(),
            .area = {Vec2(left, shelf.top) / kPageSide, size / kPageSide},
            .place = {Vec2(bitmap.left - kMargin, bitmap.top + kMargin - height), size}};
}

GlyphAtlas::Shelf& GlyphAtlas::shelfFor(int width, int height)
{
    // Rounds up to the next step: a height of 21 becomes 24.
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        if (shelf.height == shelfHeight && shelf.usedWidth + width <= kPageSide)
            return shelf;
    }

    // Without shelves the top is the page's end, which forces a new page.
    int top = shelves_.empty() ? kPageSide : shelves_.back().top + shelves_.back().height;
    if (top + shelfHeight > kPageSide) {
        pages_.push_back(Texture2D::blank(kPageSide, kPageSide, Texture2D::Format::Alpha));
        shelves_.clear();
        top = 0;
    }
    return shelves_.emplace_back(Shelf{top, shelfHeight});
}

} // namespace ax
