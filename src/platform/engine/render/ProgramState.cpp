/*
 * Makes fragment programs with their uniform values, trying a caller's source on the window's
 * renderer first and keeping one built-in grey state for all who ask.
 */
#include "platform/engine/render/ProgramState.h"

#include "platform/engine/base/Log.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/Director.h"

namespace ax {
namespace {

// The weights add up to 1, so white stays white, and the negative bias picks a sharper mipmap
// level.
constexpr std::string_view kGreyScaleSource = R"(
void main()
{
    vec4 color = v_color * texture(u_tex0, v_texCoord, -0.6);
    FragColor = vec4(vec3(dot(color.rgb, vec3(0.2126, 0.7152, 0.0722))), color.a);
})";

} // namespace

ProgramState* ProgramState::create(std::string_view fragmentSource)
{
    Renderer* renderer = Director::getInstance()->getRenderer();
    if (!renderer) {
        logWarning("There is no window to build a drawing program for");
        return nullptr;
    }
    ProgramState* state = autoreleased(new ProgramState(fragmentSource));
    return renderer->canBuildProgram(state->source_) ? state : nullptr;
}

ProgramState* ProgramState::greyScale()
{
    // One object serves all callers, so a uniform set on it changes it for each of them.
    static const auto state = RefPtr<ProgramState>::adopt(new ProgramState(kGreyScaleSource));
    return state;
}

void ProgramState::setUniform(std::string_view name, std::initializer_list<float> values)
{
    uniforms_[std::string(name)] = values;
}

} // namespace ax
