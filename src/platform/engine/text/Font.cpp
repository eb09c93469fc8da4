/*
 * Finds typefaces by path, by family or by a character they must contain, and turns their
 * characters into coverage bitmaps. The static functions of `Font` go to a single library object,
 * which caches open faces and the fonts made from them. A font in turn remembers the face, index
 * and advance of each character it was asked for. Rasterizing loads that glyph's outline, styles
 * it, strokes it if wanted and copies the pixels out. Faces are shared and resized on the way, so
 * two threads must not do this at once.
 */
#include "platform/engine/text/Font.h"

#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/text/Utf8.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace ax {
namespace {

constexpr float kBoldGrowth = 1.0f / 30;
// In 16.16 fixed point 0x3600 is about 0.21, so a point 100 units above the baseline moves 21 to
// the right.
constexpr FT_Matrix kItalicShear = {0x10000, 0x3600, 0, 0x10000};

struct ScriptNames
{
    const char* family;
    /// How a collection's face for the script ends its family name.
    std::string_view faceSuffix;
    const char* language;
};
// In the order of `ChineseScript`, whose value is the index into this table.
constexpr ScriptNames kScriptNames[] = {{"Noto Sans CJK TC", " TC", "zh-tw"}, {"Noto Sans CJK SC", " SC", "zh-cn"}};

template <class T, auto destroy>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(destroy), destroy>>;
using Pattern = Handle<FcPattern, FcPatternDestroy>;

// FreeType counts lengths in 64ths of a pixel: 1.5 becomes 96.
FT_Pos toFixed(float pixels)
{
    return std::lround(pixels * 64);
}

/// Control characters, joiners, direction marks and variation selectors take no room and leave no ink.
constexpr bool isInvisible(char32_t c)
{
    return isControl(c) || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

const FcChar8* fcText(const char* text)
{
    return reinterpret_cast<const FcChar8*>(text);
}

/// Owns FreeType, the open faces and the fonts made from them.
class FontLibrary
{
public:
    static FontLibrary& get()
    {
        static FontLibrary library;
        return library;
    }

    FT_Library freeType() const { return freeType_.get(); }
    void setScript(ChineseScript script) { names_ = &kScriptNames[static_cast<int>(script)]; }

    Font* fileFont(std::string_view path)
    {
        // The script is part of the key, because one collection can yield a different face for
        // each. A failure leaves the entry null, so the next call tries the file again.
        Font*& font = byPath_[{std::string(path), names_}];
        if (font)
            return font;

        const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
        if (fullPath.empty())
            logMissing("font", path);
        else if (FT_Face face = openForScript(fullPath))
            font = fontOf(face);
        else
            logWarning("The font {} cannot be read", path);
        return font;
    }

    Font* systemFont(std::string_view family)
    {
        const std::string name(family);
        Font*& font = byFamily_[{name, names_}];
        if (!font) {
            const Pattern pattern(FcPatternCreate());
            for (const char* choice : {name.c_str(), names_->family, "sans-serif"})
                FcPatternAddString(pattern.get(), FC_FAMILY, fcText(choice));
            // Without any match this is a font with a null face, not a null font; its characters
            // then have no width and no ink.
            font = fontOf(match(pattern.get()));
        }
        return font;
    }

    FT_Face faceWith(char32_t character)
    {
        const Handle<FcCharSet, FcCharSetDestroy> characters(FcCharSetCreate());
        FcCharSetAddChar(characters.get(), character);
        const Pattern pattern(FcPatternCreate());
        FcPatternAddCharSet(pattern.get(), FC_CHARSET, characters.get());
        FT_Face face = match(pattern.get());
        // Fontconfig returns the nearest font even if it lacks the character, so the face itself
        // is asked.
        return face && FT_Get_Char_Index(face, character) != 0 ? face : nullptr;
    }

private:
    FontLibrary()
    {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        freeType_.reset(library);
    }

    // A map's elements stay where they are when others are added, so the pointers handed out
    // remain valid.
    Font* fontOf(FT_Face face) { return &fonts_.try_emplace(face, face).first->second; }

    FT_Face open(const std::string& fullPath, long index)
    {
        FT_Face& face = faces_[{fullPath, index}];
        if (!face && FT_New_Face(freeType(), fullPath.c_str(), index, &face) != 0)
            face = nullptr;
        // Faces that hold only bitmaps are refused, since styling works on outlines.
        return face && FT_IS_SCALABLE(face) ? face : nullptr;
    }

    FT_Face openForScript(const std::string& fullPath)
    {
        FT_Face first = open(fullPath, 0);
        // Looks through a collection for the face whose family name ends in, say, " TC"; a file
        // without one falls back to its first face.
        for (long index = 0; first && index < first->num_faces; ++index) {
            FT_Face face = open(fullPath, index);
            if (face && face->family_name && std::string_view(face->family_name).ends_with(names_->faceSuffix))
                return face;
        }
        return first;
    }

    FT_Face match(FcPattern* pattern)
    {
        // A configuration of our own, because the toolkit of the desktop's dialogs shares the default one.
        if (!config_)
            config_.reset(FcInitLoadConfigAndFonts());
        FcPatternAddString(pattern, FC_LANG, fcText(names_->language));
        FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
        // Both substitutions have to come before the match, which expects a completed pattern.
        FcConfigSubstitute(config_.get(), pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);

        FcResult result{};
        const Pattern best(FcFontMatch(config_.get(), pattern, &result));
        FcChar8* file = nullptr;
        if (!best || FcPatternGetString(best.get(), FC_FILE, 0, &file) != FcResultMatch)
            return nullptr;
        // Stays 0 if the pattern names no index. The file name belongs to `best`, which lives
        // until `open` has made its own copy.
        int index = 0;
        FcPatternGetInteger(best.get(), FC_INDEX, 0, &index);
        return open(reinterpret_cast<const char*>(file), index);
    }

    using NameAndScript = std::pair<std::string, const ScriptNames*>;

    /// Closing the library closes its faces.
    Handle<FT_LibraryRec_, FT_Done_FreeType> freeType_;
    Handle<FcConfig, FcConfigDestroy> config_;
    const ScriptNames* names_ = &kScriptNames[0];
    std::map<std::pair<std::string, long>, FT_Face> faces_;
    std::map<FT_Face, Font> fonts_;
    std::map<NameAndScript, Font*> byPath_;
    std::map<NameAndScript, Font*> byFamily_;
};

void applyStyle(FT_Outline& outline, const GlyphStyle& style)
{
    if (style.bold) {
        // Mostly sideways: dense Chinese characters have little room between their level strokes.
        const FT_Pos growth = toFixed(style.size * kBoldGrowth);
        // At size 30 the growth is 64 units, one pixel, sideways and 42 upwards. The shape grows
        // right and up from its corner, so moving it back by 32 and 21 centres it again.
        FT_Outline_EmboldenXY(&outline, growth, growth * 2 / 3);
        FT_Outline_Translate(&outline, -growth / 2, -growth / 3);
    }
    if (style.italic)
        FT_Outline_Transform(&outline, &kItalicShear);
    FT_Outline_Translate(&outline, toFixed(style.shift), 0);
}

/// FreeType replaces the glyph when it succeeds and leaves it alone otherwise.
bool stroke(FT_Glyph& glyph, float width)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(FontLibrary::get().freeType(), &stroker) != 0)
        return false;
    FT_Stroker_Set(stroker, toFixed(width), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // False picks the outer border, which gives the whole shape enlarged rather than a ring; true
    // frees the glyph that is replaced.
    const bool done = FT_Glyph_StrokeBorder(&glyph, stroker, false, true) == 0;
    FT_Stroker_Done(stroker);
    return done;
}

GlyphBitmap copyBitmap(const FT_BitmapGlyphRec& glyph)
{
    const FT_Bitmap& source = glyph.bitmap;
    GlyphBitmap result{glyph.left, glyph.top, static_cast<int>(source.width), static_cast<int>(source.rows)};
    result.coverage.reserve(size_t{source.width} * source.rows);
    for (int y = 0; y < result.height; ++y) {
        // The pitch can exceed the width, so rows are copied one at a time without their padding.
        const uint8_t* row = source.buffer + y * source.pitch;
        result.coverage.insert(result.coverage.end(), row, row + source.width);
    }
    return result;
}

} // namespace

Font* Font::fromFile(std::string_view path)
{
    return FontLibrary::get().fileFont(path);
}

Font* Font::fromSystem(std::string_view family)
{
    return FontLibrary::get().systemFont(family);
}

void Font::setChineseScript(ChineseScript script)
{
    FontLibrary::get().setScript(script);
}

const Font::Glyph& Font::find(char32_t character)
{
    // The returned reference survives later insertions, as an unordered map does not move its
    // elements. A tab is stored under its own key with the glyph of a space.
    const auto [entry, isNew] = glyphs_.try_emplace(character);
    if (isNew)
        entry->second = lookUp(character == U'\t' ? U' ' : character);
    return entry->second;
}

Font::Glyph Font::lookUp(char32_t character) const
{
    if (!face_ || isInvisible(character))
        return {};

    FT_Face face = face_;
    // If no other font has the character either, the own face stays with index 0, its sign for a
    // missing glyph.
    if (FT_Get_Char_Index(face, character) == 0) {
        if (FT_Face other = FontLibrary::get().faceWith(character))
            face = other;
    }
    const unsigned index = FT_Get_Char_Index(face, character);
    FT_Fixed advance = 0;
    // Unscaled advances are in font units: 500 in a face of 1000 units per em gives 0.5, which
    // holds for any size.
    FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
    return {face, index, static_cast<float>(advance) / face->units_per_EM};
}

GlyphBitmap Font::rasterize(char32_t character, const GlyphStyle& style)
{
    const Glyph& found = find(character);
    FT_Face face = found.face;
    // The size is set each time because other sizes use the same face. A resolution of 0 means 72
    // dpi, where a point is a pixel. A space has no outline points and ends here.
    if (!face || FT_Set_Char_Size(face, 0, toFixed(style.size), 0, 0) != 0 ||
        FT_Load_Glyph(face, found.index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE || face->glyph->outline.n_points == 0)
        return {};
    applyStyle(face->glyph->outline, style);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};
    GlyphBitmap result;
    // Each step replaces the glyph when it succeeds and leaves it when it fails, so the one
    // release below fits every outcome.
    if ((style.outline <= 0 || stroke(glyph, style.outline)) &&
        FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        result = copyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return result;
}

} // namespace ax
