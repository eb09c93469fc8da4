#pragma once

#include "platform/engine/base/RefPtr.h"
#include "platform/engine/render/Material.h"

#include <optional>
#include <span>
#include <string>
#include <unordered_map>

namespace ax {

/// The renderer's programs and draw calls on the current GL context. One exists at a time.
class GpuDevice
{
public:
    /// Tells the devices of a process apart, so that a texture knows whether its GL name still holds; 0 for none.
    static unsigned currentId();

    GpuDevice();
    ~GpuDevice();
    GpuDevice(const GpuDevice&) = delete;
    GpuDevice& operator=(const GpuDevice&) = delete;

    bool canBuild(const std::string& fragmentSource) { return programFor(fragmentSource).name != 0; }
    /// The projection, which only scales and shifts, leads from the vertices' space to clip space.
    void draw(std::span<const Vertex> vertices, std::span<const uint16_t> indices, const Material& material,
              const AffineTransform& projection);

private:
    struct Program
    {
        /// 0 when it failed to build.
        unsigned name = 0;
        int projectionLocation = -1;
    };

    static Program build(std::string_view fragmentSource);
    const Program& programFor(const std::string& fragmentSource);
    void useBlend(const BlendFunc& blend);

    Program plain_;
    Program textured_;
    std::unordered_map<std::string, Program> custom_;
    std::optional<BlendFunc> blend_;
    /// What a custom program samples when the material has no texture.
    RefPtr<Texture2D> white_;
};

} // namespace ax
