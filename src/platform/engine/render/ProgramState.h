#pragma once

#include "platform/engine/base/Geometry.h"
#include "platform/engine/base/Object.h"

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ax {

/// A fragment program with values for its uniforms. The source is GLSL ES 3.00 that follows these declarations:
///
///     in vec4 v_color;            // premultiplied
///     in vec2 v_texCoord;
///     uniform sampler2D u_tex0;   // premultiplied
///     out vec4 FragColor;
///
/// Each source is built once for a window, however many states use it.
class ProgramState : public Object
{
public:
    using Uniforms = std::map<std::string, std::vector<float>, std::less<>>;

    /// Null, with a warning in the log, when the source does not build or there is no window to build it for.
    static ProgramState* create(std::string_view fragmentSource);
    /// The shared state that draws a texture in shades of grey.
    static ProgramState* greyScale();

    /// One to four numbers: a float, vec2, vec3 or vec4. Names that the program lacks are ignored.
    void setUniform(std::string_view name, std::initializer_list<float> values);
    void setUniform(std::string_view name, float value) { setUniform(name, {value}); }

    const std::string& getSource() const { return source_; }
    const Uniforms& getUniforms() const { return uniforms_; }

private:
    explicit ProgramState(std::string_view source) : source_(source) {}

    std::string source_;
    Uniforms uniforms_;
};

} // namespace ax
