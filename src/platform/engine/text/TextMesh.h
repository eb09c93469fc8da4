#pragma once

#include "platform/engine/render/Material.h"

#include <optional>
#include <vector>

namespace ax {

class Font;
class GlyphAtlas;
class Renderer;
class TextLayout;

struct TextStyle
{
    bool bold = false;
    bool italic = false;
    float outline = 0;
    std::optional<Vec2> shadowOffset;
    /// Draws nothing left or right of the layout's box.
    bool cutAtSides = false;
};

struct TextColors
{
    Color4B text = Color4B::WHITE;
    Color4B outline = Color4B::BLACK;
    Color4B shadow = Color4B::BLACK;
};

/// The quads of a laid-out text, with its glyphs rendered for the pixels that they cover on screen.
class TextMesh
{
public:
    struct Source
    {
        const TextLayout& layout;
        Font& font;
        const TextStyle& style;
    };

    /// Call when anything in the source has changed.
    void invalidate() { atlasEdition_ = 0; }
    void setColors(const TextColors& colors);
    void draw(Renderer& renderer, const AffineTransform& transform, const Source& source);

private:
    /// One pass over the text: its shadow, its outline or its face.
    struct Layer
    {
        Color4B TextColors::*color;
        float outline = 0;
        Vec2 offset;
    };
    /// The quads of a layer that come from one page of the atlas.
    struct Run
    {
        Color4B TextColors::*color;
        Texture2D* page;
        std::vector<Quad> quads;
    };

    float chooseScale(float wanted, float windowScale);
    void build(GlyphAtlas& atlas, const Source& source);
    void addLayer(GlyphAtlas& atlas, const Source& source, const Layer& layer);
    Run& runFor(const Layer& layer, Texture2D* page);

    std::vector<Run> runs_;
    TextColors colors_;
    /// The pages in `runs_` are valid while the atlas is at this edition.
    unsigned atlasEdition_ = 0;
    /// Glyph pixels for one unit of the layout.
    float scale_ = 0;
    float lastWantedScale_ = 0;
    int64_t lastDrawMillis_ = 0;
};

} // namespace ax
