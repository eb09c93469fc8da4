/*
 * Owns the OpenGL ES programs and turns a list of triangles with a material into one draw call.
 * The constructor sets the state shared by the draws and builds the two stock programs; programs
 * from custom fragment source are built at first use and kept by their source. `draw` picks a
 * program, sets uniforms, texture and blending, then hands over the vertices. The GL context has
 * to be current for all of this.
 */
#include "platform/engine/render/GpuDevice.h"

#include "platform/engine/base/Log.h"
#include "platform/engine/render/ProgramState.h"
#include "platform/engine/render/Texture2D.h"

#include <epoxy/gl.h>

#include <array>

namespace ax {
namespace {

enum Attribute : GLuint { kPosition, kColor, kTexCoord };

// The projection is a scale in `xy` and an offset in `zw`, without rotation. The colour leaves
// already multiplied by its alpha, so red 1 at alpha 0.5 becomes 0.5.
constexpr std::string_view kVertexSource = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_texCoord;
uniform vec4 u_projection;
out vec4 v_color;
out vec2 v_texCoord;
void main()
{
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    v_texCoord = a_texCoord;
})";

constexpr std::string_view kFragmentPrelude = R"(#version 300 es
precision highp float;
in vec4 v_color;
in vec2 v_texCoord;
uniform highp sampler2D u_tex0;
out vec4 FragColor;
)";

constexpr std::string_view kPlainSource = "void main() { FragColor = v_color; }";
// The bias keeps a level until it is shrunk to half, which bilinear filtering renders sharply and without gaps.
constexpr std::string_view kTexturedSource = "void main() { FragColor = v_color * texture(u_tex0, v_texCoord, -0.6); }";

unsigned deviceCount = 0;
unsigned currentDevice = 0;

void attachShader(GLuint program, GLenum type, std::string_view source)
{
    const GLuint shader = glCreateShader(type);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> reason{};
        glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
        logWarning("A shader does not compile: {}", reason.data());
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void setUniforms(GLuint program, const ProgramState::Uniforms& uniforms)
{
    const std::array setters{glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
    for (const auto& [name, values] : uniforms) {
        // The number of values picks the setter: three values use `glUniform3fv`, while none or
        // more than four are skipped. It acts on the program in use, so `glUseProgram` has to come
        // first.
        if (!values.empty() && values.size() <= setters.size())
            setters[values.size() - 1](glGetUniformLocation(program, name.c_str()), 1, values.data());
    }
}

} // namespace

unsigned GpuDevice::currentId()
{
    return currentDevice;
}

GpuDevice::GpuDevice() : plain_(build(kPlainSource)), textured_(build(kTexturedSource))
{
    // Numbers start at 1 and go up with each device, which leaves 0 to mean that there is none.
    currentDevice = ++deviceCount;
    for (const Attribute attribute : {kPosition, kColor, kTexCoord})
        glEnableVertexAttribArray(attribute);
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
    // Rows of pixels are read without padding; at the default of 4, a row of 3 one-byte pixels
    // would be taken as 4 bytes long.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    constexpr uint8_t kOpaque[] = {255};
    white_ = Texture2D::blank(1, 1, Texture2D::Format::Alpha);
    white_->updateRegion(0, 0, 1, 1, kOpaque);
}

// The programs and textures go with the context.
GpuDevice::~GpuDevice()
{
    currentDevice = 0;
}

GpuDevice::Program GpuDevice::build(std::string_view fragmentSource)
{
    const GLuint name = glCreateProgram();
    attachShader(name, GL_VERTEX_SHADER, kVertexSource);
    attachShader(name, GL_FRAGMENT_SHADER, std::string(kFragmentPrelude).append(fragmentSource));
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked)
        return {name, glGetUniformLocation(name, "u_projection")};
    logWarning("A drawing program failed to build");
    glDeleteProgram(name);
    return {};
}

const GpuDevice::Program& GpuDevice::programFor(const std::string& fragmentSource)
{
    // A failed build is kept too, as an empty program that `draw` skips, so that its source is not
    // compiled again at each draw.
    const auto [entry, isNew] = custom_.try_emplace(fragmentSource);
    if (isNew)
        entry->second = build(fragmentSource);
    return entry->second;
}

void GpuDevice::useBlend(const BlendFunc& blend)
{
    if (blend_ == blend)
        return;
    blend_ = blend;
    // Alpha is never multiplied by itself, so that what is drawn into a texture comes out premultiplied.
    const BlendFactor alphaSource = blend.src == BlendFactor::SRC_ALPHA ? BlendFactor::ONE : blend.src;
    // For a source alpha of 0.5 over an empty target, `ONE` stores an alpha of 0.5 where
    // `SRC_ALPHA` would store 0.25.
    glBlendFuncSeparate(GLenum(blend.src), GLenum(blend.dst), GLenum(alphaSource), GLenum(blend.dst));
}

void GpuDevice::draw(std::span<const Vertex> vertices, std::span<const uint16_t> indices, const Material& material,
                     const AffineTransform& projection)
{
    const Program& stock = material.texture ? textured_ : plain_;
    const Program& program = material.program ? programFor(material.program->getSource()) : stock;
    if (!program.name)
        return;
    glUseProgram(program.name);
    glUniform4f(program.projectionLocation, projection.a, projection.d, projection.tx, projection.ty);
    if (material.program)
        setUniforms(program.name, material.program->getUniforms());
    // A custom program may sample `u_tex0` even when the material has no texture, so it then gets
    // the 1 by 1 `white_`. The plain stock program samples nothing and needs no binding.
    if (material.texture || material.program)
        (material.texture ? material.texture : white_.get())->bind();
    useBlend(material.blend);

    // Every vertex is used once, so they are read from where they lie instead of being copied to a buffer.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].position);
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &vertices[0].color);
    glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &vertices[0].texCoord);
    // OpenGL reads both spans from memory during this call, so they have to live until it returns.
    // The range names the highest index, 5 for 6 vertices, and needs at least one vertex.
    glDrawRangeElements(GL_TRIANGLES, 0, static_cast<GLuint>(vertices.size() - 1), static_cast<GLsizei>(indices.size()),
                        GL_UNSIGNED_SHORT, indices.data());
}

} // namespace ax
