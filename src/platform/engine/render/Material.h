#pragma once

// What the renderer draws with. Vertex colours have straight alpha; textures are premultiplied when they are made
// and programs put out premultiplied colours, so that scaled edges keep their colour.

#include "platform/engine/base/Color.h"
#include "platform/engine/base/Geometry.h"

namespace ax {

class ProgramState;
class Texture2D;

struct Vertex
{
    Vec2 position;
    Color4B color = Color4B::WHITE;
    /// (0, 0) is the top left of the texture and (1, 1) its bottom right.
    Vec2 texCoord;
};

struct Quad
{
    Vertex bottomLeft, bottomRight, topLeft, topRight;

    /// An upright quad that shows the area of a texture, given in texture coordinates.
    static constexpr Quad of(const Rect& rect, Color4B color, const Rect& area = {0, 0, 1, 1})
    {
        return {{{rect.getMinX(), rect.getMinY()}, color, {area.getMinX(), area.getMaxY()}},
                {{rect.getMaxX(), rect.getMinY()}, color, {area.getMaxX(), area.getMaxY()}},
                {{rect.getMinX(), rect.getMaxY()}, color, {area.getMinX(), area.getMinY()}},
                {{rect.getMaxX(), rect.getMaxY()}, color, {area.getMaxX(), area.getMinY()}}};
    }
};

/// The values are OpenGL's, which particle files use too.
enum class BlendFactor : uint32_t {
    ZERO = 0,
    ONE = 1,
    SRC_COLOR = 0x300,
    ONE_MINUS_SRC_COLOR = 0x301,
    SRC_ALPHA = 0x302,
    ONE_MINUS_SRC_ALPHA = 0x303,
    DST_ALPHA = 0x304,
    ONE_MINUS_DST_ALPHA = 0x305,
    DST_COLOR = 0x306,
    ONE_MINUS_DST_COLOR = 0x307,
};

struct BlendFunc
{
    BlendFactor src = BlendFactor::ONE;
    BlendFactor dst = BlendFactor::ONE_MINUS_SRC_ALPHA;

    constexpr bool operator==(const BlendFunc&) const = default;

    /// ALPHA_NON_PREMULTIPLIED is for programs that put out straight alpha.
    static const BlendFunc DISABLE, ALPHA_PREMULTIPLIED, ALPHA_NON_PREMULTIPLIED, ADDITIVE;
};

inline constexpr BlendFunc BlendFunc::DISABLE{BlendFactor::ONE, BlendFactor::ZERO};
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{BlendFactor::ONE, BlendFactor::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFactor::SRC_ALPHA, BlendFactor::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ADDITIVE{BlendFactor::ONE, BlendFactor::ONE};

/// Consecutive draws of equal materials go to the GPU in one call.
struct Material
{
    /// Null for plain vertex colours.
    Texture2D* texture = nullptr;
    /// Null for texture times vertex colour.
    ProgramState* program = nullptr;
    BlendFunc blend;

    constexpr bool operator==(const Material&) const = default;
};

} // namespace ax
