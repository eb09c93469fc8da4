/*
 * Gathers vertices, already moved into world space, into one batch and hands it to the GPU device
 * when the material changes, the 16-bit indices run out or GL state is about to change. Viewport,
 * clipping rectangles and stencil belong to a stack of targets with the window at the bottom, and
 * the apply methods bring GL into line with the topmost. A change to them must flush first, or
 * vertices gathered earlier would be drawn under the new state. Pushes and pops have to match.
 */
#include "platform/engine/render/Renderer.h"

#include "platform/engine/render/GpuDevice.h"
#include "platform/engine/render/Image.h"
#include "platform/engine/render/ProgramState.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/text/GlyphAtlas.h"

#include <epoxy/gl.h>

#include <cmath>

namespace ax {
namespace {

// Indices count from the batch's first vertex, so the highest, 65534, still fits in 16 bits.
constexpr size_t kMaxVertices = UINT16_MAX;
/// Up to about two texels a pixel, bilinear filtering misses none of them.
constexpr float kMostTexelsPerPixel = 2.15f;
constexpr GLuint kAllStencilBits = 0xFF;

constexpr std::string_view kAlphaTestSource = R"(
uniform float u_threshold;
void main()
{
    FragColor = v_color * texture(u_tex0, v_texCoord);
    if (FragColor.a <= u_threshold)
        discard;
})";

/// Every level of clipping has one bit of the stencil buffer. Content is drawn where the bits in `mask` equal `wanted`.
struct StencilState
{
    GLuint mask = 0;
    GLuint wanted = 0;
    /// While a stencil is drawn, its bit, and what happens to that.
    GLuint writing = 0;
    GLenum operation = GL_KEEP;
};

Vertex transformed(const Vertex& vertex, const AffineTransform& transform)
{
    return {transform.apply(vertex.position), vertex.color, vertex.texCoord};
}

bool isClear(const Quad& quad)
{
    return (quad.bottomLeft.color.a | quad.bottomRight.color.a | quad.topLeft.color.a | quad.topRight.color.a) == 0;
}

void unpremultiply(std::span<uint8_t> rgba)
{
    // Rounds to the nearest: with alpha 128, a channel of 64 becomes (64 * 255 + 64) / 128 = 128.
    // Pixels with no alpha stay as they are, as there is nothing to divide by.
    for (size_t i = 0; i < rgba.size(); i += 4) {
        const int alpha = rgba[i + 3];
        for (size_t channel = i; alpha > 0 && channel < i + 3; ++channel)
            rgba[channel] = static_cast<uint8_t>(std::min(255, (rgba[channel] * 255 + alpha / 2) / alpha));
    }
}

/// GL hands over the window bottom row first, with whatever alpha the blending left.
void makeUprightAndOpaque(std::span<uint8_t> rgba, size_t rowBytes)
{
    for (size_t top = 0, bottom = rgba.size() - rowBytes; top < bottom; top += rowBytes, bottom -= rowBytes)
        std::swap_ranges(&rgba[top], &rgba[top] + rowBytes, &rgba[bottom]);
    for (size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
}

} // namespace

/// The window, or a texture with the framebuffer that draws into it.
struct Renderer::Target
{
    Size size{1, 1};
    Rect viewport{0, 0, 1, 1};
    Size worldSize{1, 1};
    RefPtr<Texture2D> texture;
    GLuint framebuffer = 0;
    GLuint stencilBuffer = 0;
    std::vector<Rect> scissors;
    StencilState stencil;

    /// Textures lie top row first, so they are drawn into upside down.
    AffineTransform worldToClip() const
    {
        // For the window, world y from 0 to the full height maps to -1 to 1; for a texture, to 1
        // to -1, which puts the world's top in row 0.
        const float up = texture ? -1 : 1;
        return {.a = 2 / worldSize.width, .d = 2 * up / worldSize.height, .tx = -1, .ty = -up};
    }

    AffineTransform worldToPixels() const
    {
        const Size half = viewport.size / 2;
        return AffineTransform{half.width, 0, 0, half.height, viewport.getMidX(), viewport.getMidY()} * worldToClip();
    }
};

Renderer::Renderer() : device_(std::make_unique<GpuDevice>()), glyphAtlas_(std::make_unique<GlyphAtlas>())
{
    targets_.push_back(std::make_unique<Target>());
}

Renderer::~Renderer() = default;

void Renderer::beginFrame(const Size& frameSize, const Rect& viewport, const Size& designSize)
{
    *targets_.front() = {.size = frameSize, .viewport = viewport, .worldSize = designSize};
    drawCalls_ = 0;
    // Must precede the clearing, which obeys the scissor box and the stencil mask; the fresh
    // target has no clipping, so the whole window is cleared.
    applyTarget();
    glClearColor(0, 0, 0, 1);
    // With the depth buffer, which shares its memory, the stencil is cleared by a plain fill.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::prepare(const Material& material, size_t vertexCount)
{
    if (!vertices_.empty() && material == material_ && vertices_.size() + vertexCount <= kMaxVertices)
        return;
    flush();
    material_ = material;
    // Keeps both alive until the flush, even if their owner lets go of them before the batch is
    // drawn.
    heldTexture_ = material.texture;
    heldProgram_ = material.program;
}

void Renderer::drawQuads(std::span<const Quad> quads, const AffineTransform& transform, const Material& material)
{
    // A clear quad is skipped only under the default blend and program. Others may still colour
    // pixels, and in a stencil the geometry itself can count.
    const bool mayShowWhenClear = material.program || material.blend != BlendFunc() || target().stencil.writing;
    for (const Quad& quad : quads) {
        if (isClear(quad) && !mayShowWhenClear)
            continue;
        // Comes before the indices, as it may flush and so restart them at 0. The second quad of a
        // batch gets 4, 5, 6 and 6, 5, 7.
        prepare(material, 4);
        for (const size_t corner : {0, 1, 2, 2, 1, 3})
            indices_.push_back(static_cast<uint16_t>(vertices_.size() + corner));
        for (const Vertex* vertex : {&quad.bottomLeft, &quad.bottomRight, &quad.topLeft, &quad.topRight})
            vertices_.push_back(transformed(*vertex, transform));
    }
}

void Renderer::drawTriangles(std::span<const Vertex> vertices, const AffineTransform& transform,
                             const Material& material)
{
    // The batch can split between triangles but not inside one. One or two vertices left over at
    // the end are ignored.
    for (; vertices.size() >= 3; vertices = vertices.subspan(3)) {
        prepare(material, 3);
        for (const Vertex& vertex : vertices.first(3)) {
            indices_.push_back(static_cast<uint16_t>(vertices_.size()));
            vertices_.push_back(transformed(vertex, transform));
        }
    }
}

void Renderer::flush()
{
    if (vertices_.empty())
        return;
    Material material = material_;
    if (stencilProgram_)
        material.program = stencilProgram_;
    if (material.texture && material.texture->lacksMipmaps())
        requestMipmapsIfShrunk(*material.texture);
    device_->draw(vertices_, indices_, material, target().worldToClip());
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
    heldTexture_.reset();
    heldProgram_.reset();
}

void Renderer::requestMipmapsIfShrunk(Texture2D& texture) const
{
    const Size size = texture.getContentSize();
    // At 2 pixels a unit the limit is 4.3 texels a unit: 512 texels across 100 units exceed it,
    // across 120 units they don't.
    const float limit = kMostTexelsPerPixel * getPixelScale();
    const auto isShrunk = [&](const Vertex& from, const Vertex& to) {
        const Vec2 span = to.texCoord - from.texCoord;
        return Vec2(span.x * size.width, span.y * size.height).length() > limit * from.position.distance(to.position);
    };
    for (size_t i = 0; i < indices_.size(); i += 3) {
        const Vertex& corner = vertices_[indices_[i]];
        if (isShrunk(corner, vertices_[indices_[i + 1]]) || isShrunk(corner, vertices_[indices_[i + 2]]))
            return texture.requestMipmaps();
    }
}

void Renderer::pushScissor(const Rect& worldRect)
{
    flush();
    std::vector<Rect>& scissors = target().scissors;
    // Keeps the overlap with the rectangle outside it, so the last entry alone is the whole clip,
    // and popping brings the former one back.
    scissors.push_back(scissors.empty() ? worldRect : worldRect.intersection(scissors.back()));
    applyScissor();
}

void Renderer::popScissor()
{
    flush();
    target().scissors.pop_back();
    applyScissor();
}

void Renderer::applyScissor()
{
    if (target().scissors.empty())
        return glDisable(GL_SCISSOR_TEST);
    const Rect box = target().worldToPixels().apply(target().scissors.back()).intersection(target().viewport);
    const auto pixel = [](float value) { return static_cast<GLint>(std::lround(value)); };
    // Edges are rounded, not the width: 10.4 to 20.6 becomes 10 to 21, and boxes that share an
    // edge neither overlap nor leave a gap.
    const GLint left = pixel(box.getMinX());
    const GLint bottom = pixel(box.getMinY());
    glEnable(GL_SCISSOR_TEST);
    glScissor(left, bottom, pixel(box.getMaxX()) - left, pixel(box.getMaxY()) - bottom);
}

void Renderer::drawClipped(const std::function<void()>& drawStencil, const std::function<void()>& drawContent,
                           const StencilOptions& options)
{
    const StencilState outer = target().stencil;
    // Levels take bits from the lowest up: after a mask of 3 the next bit is 4. Past the eighth
    // level, or while another stencil is being drawn, the content appears without this clip.
    const GLuint bit = outer.mask + 1;
    if (outer.writing || bit > kAllStencilBits)
        return drawContent();

    // Without this program, at threshold 1 or when it can't be built, the stencil's whole geometry
    // counts.
    ProgramState* alphaTest = options.alphaThreshold < 1 ? ProgramState::create(kAlphaTestSource) : nullptr;
    if (alphaTest)
        alphaTest->setUniform("u_threshold", options.alphaThreshold);
    const auto enter = [this](const StencilState& state, ProgramState* program) {
        flush();
        target().stencil = state;
        stencilProgram_ = program;
        applyStencil();
    };

    // The outer levels don't limit this drawing; the content then tests all bits together, which
    // gives the overlap.
    enter({.writing = bit, .operation = GL_REPLACE}, alphaTest);
    drawStencil();
    // An inverted level wants its bit at 0: inside one plain level, the mask is 3 and the wanted
    // value 1.
    enter({.mask = outer.mask | bit, .wanted = outer.wanted | (options.inverted ? 0 : bit)}, nullptr);
    drawContent();
    // Drawing the stencil again takes its bit back far more cheaply than clearing the whole buffer.
    enter({.writing = bit, .operation = GL_ZERO}, nullptr);
    // Drawn without the threshold, it covers at least the marked pixels. It must give the same
    // geometry as the first time, or stray bits would remain for later clips.
    drawStencil();
    enter(outer, nullptr);
}

void Renderer::applyStencil()
{
    const StencilState& state = target().stencil;
    if (state.writing) {
        glEnable(GL_STENCIL_TEST);
        glStencilMask(state.writing);
        // The test fails for each fragment, so no colour is written, and the failure carries out
        // the operation on this level's bit alone. Fragments that the threshold program discards
        // leave the bit as it was.
        glStencilFunc(GL_NEVER, static_cast<GLint>(state.writing), state.writing);
        glStencilOp(state.operation, GL_KEEP, GL_KEEP);
        return;
    }
    (state.mask ? glEnable : glDisable)(GL_STENCIL_TEST);
    // The full mask lets a later clear reach every bit, not just the last level's.
    glStencilMask(kAllStencilBits);
    glStencilFunc(GL_EQUAL, static_cast<GLint>(state.wanted), state.mask);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void Renderer::pushTarget(Texture2D* texture, const Size& worldSize)
{
    flush();
    const Size size = texture->getContentSize();
    targets_.push_back(std::make_unique<Target>(
        Target{.size = size, .viewport = Rect(Vec2::ZERO, size), .worldSize = worldSize, .texture = texture}));

    glGenFramebuffers(1, &target().framebuffer);
    // Binds the new framebuffer, which the attachments below act on.
    applyTarget();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->bind(), 0);
    glGenRenderbuffers(1, &target().stencilBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, target().stencilBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, texture->getPixelsWide(), texture->getPixelsHigh());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target().stencilBuffer);
    // New storage has no defined content. Colour is kept, so that a texture can be read back or
    // drawn on further.
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::popTarget()
{
    flush();
    glDeleteFramebuffers(1, &target().framebuffer);
    glDeleteRenderbuffers(1, &target().stencilBuffer);
    targets_.pop_back();
    // Deleting the bound framebuffer leaves GL on the window's, so the target below has to be
    // bound again.
    applyTarget();
}

void Renderer::applyTarget()
{
    const Rect& viewport = target().viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, target().framebuffer);
    glViewport(GLint(viewport.origin.x), GLint(viewport.origin.y), GLsizei(viewport.size.width),
               GLsizei(viewport.size.height));
    applyScissor();
    applyStencil();
}

void Renderer::clear(const Color4F& color)
{
    flush();
    // Colours in a target are premultiplied: red at half alpha is stored as 0.5, 0, 0, 0.5. A
    // scissor in force limits the fill.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

RefPtr<Image> Renderer::readPixels()
{
    flush();
    auto image = makeRef<Image>();
    if (!image->initWithSize(static_cast<int>(target().size.width), static_cast<int>(target().size.height)))
        return nullptr;
    glReadPixels(0, 0, image->getWidth(), image->getHeight(), GL_RGBA, GL_UNSIGNED_BYTE, image->getData().data());
    // A texture's rows already come top first, as it was drawn upside down, so only the alpha has
    // to be divided out.
    if (target().texture)
        unpremultiply(image->getData());
    else
        makeUprightAndOpaque(image->getData(), size_t(image->getWidth()) * 4);
    return image;
}

float Renderer::getPixelScale() const
{
    // Taken from the width alone: 1280 pixels for 640 units give 2.
    return target().viewport.size.width / target().worldSize.width;
}

bool Renderer::canBuildProgram(const std::string& fragmentSource)
{
    return device_->canBuild(fragmentSource);
}

} // namespace ax
