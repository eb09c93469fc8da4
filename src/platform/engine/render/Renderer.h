#pragma once

#include "platform/engine/base/RefPtr.h"
#include "platform/engine/render/Material.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ax {

class GlyphAtlas;
class GpuDevice;
class Image;

/// Draws what the nodes hand it, in the order they do, gathering consecutive draws of one material into one call.
/// It needs the window's GL context, and is the director's.
class Renderer
{
public:
    struct StencilOptions
    {
        /// Shows the content outside the stencil instead.
        bool inverted = false;
        /// Below 1, only the stencil's pixels with more alpha than this count; at 1 its whole geometry does.
        float alphaThreshold = 1;
    };

    Renderer();
    ~Renderer();

    /// Clears the window and maps the design onto the viewport, which is in the window's pixels.
    void beginFrame(const Size& frameSize, const Rect& viewport, const Size& designSize);
    /// Sends what has been gathered to the GPU.
    void flush();

    void drawQuads(std::span<const Quad> quads, const AffineTransform& transform, const Material& material);
    void drawQuad(const Quad& quad, const AffineTransform& transform, const Material& material)
    {
        drawQuads({&quad, 1}, transform, material);
    }
    /// Three vertices to a triangle.
    void drawTriangles(std::span<const Vertex> vertices, const AffineTransform& transform, const Material& material);

    /// Until the matching pop, draws only inside this rectangle of the world and those pushed before.
    void pushScissor(const Rect& worldRect);
    void popScissor();
    /// Shows what `drawContent` draws only where `drawStencil` draws. Nests up to eight deep.
    void drawClipped(const std::function<void()>& drawStencil, const std::function<void()>& drawContent,
                     const StencilOptions& options);

    /// Until the matching pop, draws into the texture, with the world's (0, 0) to `worldSize` mapped onto it.
    /// Works outside a frame too. The texture is then upright like any other.
    void pushTarget(Texture2D* texture, const Size& worldSize);
    void popTarget();
    /// Fills the present target.
    void clear(const Color4F& color);
    /// The present target's pixels as RGBA8 with straight alpha; the window's are opaque.
    RefPtr<Image> readPixels();

    /// Pixels of the present target for one unit of the world: what text needs to stay sharp.
    float getPixelScale() const;
    GlyphAtlas& getGlyphAtlas() const { return *glyphAtlas_; }
    /// Since the frame began.
    int getDrawCallCount() const { return drawCalls_; }
    bool canBuildProgram(const std::string& fragmentSource);

private:
    struct Target;

    Target& target() const { return *targets_.back(); }
    void prepare(const Material& material, size_t vertexCount);
    void requestMipmapsIfShrunk(Texture2D& texture) const;
    void applyTarget();
    void applyScissor();
    void applyStencil();

    std::unique_ptr<GpuDevice> device_;
    std::unique_ptr<GlyphAtlas> glyphAtlas_;
    std::vector<std::unique_ptr<Target>> targets_;
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    Material material_;
    RefPtr<Texture2D> heldTexture_;
    RefPtr<ProgramState> heldProgram_;
    /// While a stencil is drawn with a threshold, the program that applies it.
    RefPtr<ProgramState> stencilProgram_;
    int drawCalls_ = 0;
};

} // namespace ax
