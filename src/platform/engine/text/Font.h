#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace ax {

enum class ChineseScript { Traditional, Simplified };

/// How a character is turned into pixels. Lengths are in pixels.
struct GlyphStyle
{
    float size = 0;
    /// Above 0, the shape is grown by this much on all sides.
    float outline = 0;
    /// A shift to the right by a fraction of a pixel.
    float shift = 0;
    bool bold = false;
    bool italic = false;

    bool operator==(const GlyphStyle&) const = default;
};

/// Coverage from 0 to 255, top row first. `left` and `top` lead from the pen on the baseline to the top left corner.
struct GlyphBitmap
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> coverage;
};

/// A typeface at any size. Characters that it lacks are borrowed from the system's other fonts.
/// Fonts live as long as the program and belong to the main thread.
class Font
{
public:
    /// A .ttf, .otf or .ttc file; null when it is missing or damaged.
    static Font* fromFile(std::string_view path);
    /// The installed family of that name, or else the system's sans-serif for Chinese. Never null.
    static Font* fromSystem(std::string_view family);
    /// Chooses the regional glyph forms of the fonts that are asked for from now on; Traditional at first.
    static void setChineseScript(ChineseScript script);

    explicit Font(FT_FaceRec_* face) : face_(face) {}

    /// How far the pen moves, as a fraction of the font size.
    float getAdvance(char32_t character) { return find(character).advance; }
    /// Empty for a character without ink.
    GlyphBitmap rasterize(char32_t character, const GlyphStyle& style);

private:
    struct Glyph
    {
        FT_FaceRec_* face = nullptr;
        unsigned index = 0;
        float advance = 0;
    };

    const Glyph& find(char32_t character);
    Glyph lookUp(char32_t character) const;

    FT_FaceRec_* face_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace ax
