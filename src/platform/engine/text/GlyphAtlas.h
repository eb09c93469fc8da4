#pragma once

#include "platform/engine/render/Texture2D.h"
#include "platform/engine/text/Font.h"

#include <unordered_map>

namespace ax {

/// The rendered glyphs of all fonts, sizes and styles on a few shared textures, so that labels are drawn together.
/// It is the renderer's, and goes with the window.
class GlyphAtlas
{
public:
    struct Glyph
    {
        /// Null for a character without ink.
        Texture2D* page = nullptr;
        /// In texture coordinates.
        Rect area;
        /// In pixels from the pen.
        Rect place;
    };

    GlyphAtlas();

    /// Renders the glyph when it is new.
    const Glyph& find(Font& font, char32_t character, const GlyphStyle& style);

    /// Forgets all glyphs when they take too many pages, and begins a new edition.
    void startOverWhenFull();
    /// Glyphs are valid while this stays the same. It is never 0, and no two atlases share a value.
    unsigned getEdition() const { return edition_; }

private:
    struct Key
    {
        Font* font;
        char32_t character;
        GlyphStyle style;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash
    {
        size_t operator()(const Key& key) const;
    };
    /// A row of the newest page, filled from the left.
    struct Shelf
    {
        int top;
        int height;
        int usedWidth = 0;
    };

    Glyph store(const GlyphBitmap& bitmap);
    Shelf& shelfFor(int width, int height);

    std::unordered_map<Key, Glyph, KeyHash> glyphs_;
    std::vector<RefPtr<Texture2D>> pages_;
    std::vector<Shelf> shelves_;
    unsigned edition_;
};

} // namespace ax
