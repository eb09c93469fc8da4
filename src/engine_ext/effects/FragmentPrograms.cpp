/*
 * Holds the GLSL text of the effects and hands it out by name. A program is the shared helpers
 * followed by its own main, so the helpers' names and the resolution uniform are taken in all of
 * them. Programs that bend colours in a non-linear way first divide alpha out with straight() and
 * mostly multiply it back in with premultiplied(). The noise and contrast programs leave it out,
 * which their effects match with another blend function.
 */
#include "engine_ext/effects/FragmentPrograms.h"

#include <algorithm>

namespace ax {

namespace {

// u_tex0, v_texCoord, v_color and FragColor have to be in scope before this text. near() takes an
// offset in pixels, which holds only while resolution is the texture's size. The lower bound in
// straight() avoids a division by zero on clear pixels, and premultiplied() clamps before it
// multiplies, so no channel exceeds alpha.
constexpr std::string_view kHelpers = R"(
uniform vec2 resolution;

vec4 here() { return texture(u_tex0, v_texCoord); }
vec4 near(vec2 pixels) { return texture(u_tex0, v_texCoord + pixels / resolution); }
float luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
vec4 straight(vec4 color) { return vec4(color.rgb / max(color.a, 0.0001), color.a); }
vec4 premultiplied(vec3 color, float alpha) { return vec4(clamp(color, 0.0, 1.0) * alpha, alpha); }
vec2 around(int step, int steps)
{
    float angle = 6.2831853 * float(step) / float(steps);
    return vec2(cos(angle), sin(angle));
}
float edgeStrength()
{
    float across = luma(near(vec2(1.0, 0.0)).rgb) - luma(near(vec2(-1.0, 0.0)).rgb);
    float down = luma(near(vec2(0.0, 1.0)).rgb) - luma(near(vec2(0.0, -1.0)).rgb);
    return length(vec2(across, down));
}
)";

// Reads a square grid of (2 * reach + 1) squared samples: 121 at a reach of 5, and 1089 at the
// limit of 16, so the cost climbs steeply. With radius 10 and reach 5 the samples lie 2 pixels
// apart. Weights fall from 1 in the middle to about 0.05 at the middle of a side, and dividing by
// their sum keeps the brightness.
constexpr std::string_view kBlur = R"(
uniform float blurRadius;
uniform float sampleNum;

void main()
{
    int reach = int(clamp(sampleNum, 1.0, 16.0));
    vec4 sum = vec4(0.0);
    float weights = 0.0;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            vec2 offset = vec2(x, y) / float(reach);
            float weight = exp(-3.0 * dot(offset, offset));
            sum += near(offset * blurRadius) * weight;
            weights += weight;
        }
    }
    FragColor = sum / weights * v_color;
})";

// Sixteen reads on a ring, each worth a quarter, give a cover from 0 to 4. At a threshold of 1.75,
// two opaque reads make 0.875 and three already a solid outline. The outline is laid beneath the
// picture, so it shows only where the picture is not opaque.
constexpr std::string_view kOutline = R"(
uniform vec3 u_outlineColor;
uniform float u_radius;
uniform float u_threshold;

void main()
{
    float cover = 0.0;
    for (int i = 0; i < 16; ++i)
        cover += texture(u_tex0, v_texCoord + around(i, 16) * u_radius).a / 4.0;
    vec4 outline = premultiplied(u_outlineColor, clamp(cover * u_threshold, 0.0, 1.0));
    vec4 color = here();
    FragColor = (color + outline * (1.0 - color.a)) * v_color;
})";

// Hashes the pixel's place and the time into 32 bits; the unsigned products are meant to wrap,
// which needs highp. The top byte becomes -0.5 to 0.5, so a channel shifts by at most 0.2. The
// fourth time value grows by 0.4 a tick, which moves the seed by about 4.
constexpr std::string_view kNoise = R"(
uniform vec4 u_Time;

void main()
{
    highp uvec2 pixel = uvec2(abs(v_texCoord) * resolution);
    highp uint bits = pixel.x * 374761393u + pixel.y * 668265263u + uint(u_Time.w * 10.0) * 2246822519u;
    bits = (bits ^ (bits >> 13)) * 1274126177u;
    float grain = float(bits >> 24) / 255.0 - 0.5;
    vec4 color = straight(here() * v_color);
    FragColor = vec4(color.rgb + 0.4 * grain, color.a);
})";

// Flat areas come out white, and an edge strength of 0.25 or more comes out black.
constexpr std::string_view kEdgeDetection = R"(
void main()
{
    FragColor = premultiplied(vec3(1.0 - 4.0 * edgeStrength()), here().a) * v_color;
})";

// Luma is a plain weighted sum, so it can be taken with alpha still multiplied in.
constexpr std::string_view kGreyScale = R"(
void main()
{
    vec4 color = here() * v_color;
    FragColor = vec4(vec3(luma(color.rgb)), color.a);
})";

// Red may pass 1, as a luma of 0.9 gives 1.08, and has to be clamped before alpha is multiplied
// in.
constexpr std::string_view kSepia = R"(
void main()
{
    vec4 color = straight(here());
    FragColor = premultiplied(luma(color.rgb) * vec3(1.2, 0.98, 0.72), color.a) * v_color;
})";

// The 24 reads take distances of 2, 4 and 6 pixels in turn. Squaring favours bright neighbours:
// 0.5 adds only a quarter of what 1 does.
constexpr std::string_view kBloom = R"(
void main()
{
    vec3 glow = vec3(0.0);
    for (int i = 0; i < 24; ++i) {
        vec3 light = near(around(i, 24) * float(2 + 2 * (i % 3))).rgb;
        glow += light * light / 24.0;
    }
    vec4 color = straight(here());
    FragColor = premultiplied(color.rgb + 0.6 * glow, color.a) * v_color;
})";

// Rounding leaves four levels a channel: 0.6 becomes 1.8, then 2, then two thirds. Edges fade to
// black between strengths 0.1 and 0.25.
constexpr std::string_view kCelShading = R"(
void main()
{
    vec4 color = straight(here());
    vec3 flattened = round(color.rgb * 3.0) / 3.0;
    float ink = smoothstep(0.1, 0.25, edgeStrength());
    FragColor = premultiplied(flattened * (1.0 - ink), color.a) * v_color;
})";

// A light towards the top left of the texture, with its reflections on the line through the middle.
constexpr std::string_view kLensFlare = R"(
uniform vec2 textureResolution;

void main()
{
    vec2 point = (v_texCoord - 0.5) * textureResolution / max(textureResolution.x, textureResolution.y);
    vec2 light = -0.28 * normalize(resolution);
    vec3 flare = vec3(1.0, 0.9, 0.7) * exp(-9.0 * distance(point, light));
    for (int i = 1; i <= 3; ++i) {
        float radius = 0.03 * float(i);
        float disc = 1.0 - smoothstep(0.7 * radius, radius, distance(point, light * (0.7 - 0.6 * float(i))));
        flare += vec3(0.1 * float(i), 0.2, 0.3) * disc;
    }
    vec4 color = straight(here());
    FragColor = premultiplied(color.rgb + flare, color.a) * v_color;
})";

// The order matters: brightness, then saturation, then contrast about the middle grey, then tint.
// Factors above 1 make mix() go past its second colour, so a contrast of 2 takes 0.75 to 1.
constexpr std::string_view kContrastSaturationBrightness = R"(
uniform float contrast;
uniform float saturation;
uniform float brightness;
uniform float colorR;
uniform float colorG;
uniform float colorB;

void main()
{
    vec4 color = straight(here() * v_color);
    vec3 lit = color.rgb * brightness;
    vec3 saturated = mix(vec3(luma(lit)), lit, saturation);
    FragColor = vec4(mix(vec3(0.5), saturated, contrast) * vec3(colorR, colorG, colorB), color.a);
})";

// The hue turns the colour about the axis of the greys.
constexpr std::string_view kHueSaturationLightness = R"(
uniform float u_hue;
uniform float u_saturation;
uniform float u_lightness;
uniform float u_premultiplied;

void main()
{
    vec4 color = straight(here());
    vec3 grey = vec3((color.r + color.g + color.b) / 3.0);
    vec3 chroma = color.rgb - grey;
    vec3 turned = chroma * cos(u_hue) + cross(normalize(vec3(1.0)), chroma) * sin(u_hue);
    vec3 result = mix(grey + turned * u_saturation, vec3(step(0.0, u_lightness)), abs(u_lightness));
    vec4 tinted = premultiplied(result, color.a) * v_color;
    FragColor = u_premultiplied > 0.5 ? tinted : straight(tinted);
})";

struct Program
{
    std::string_view name;
    std::string_view source;
};

// The names have to equal those in the effects' own table, since they are the only link between
// the two.
constexpr Program kPrograms[] = {
    {"morwick_Blur_fs", kBlur},
    {"morwick_Outline_fs", kOutline},
    {"morwick_Noisy_fs", kNoise},
    {"morwick_EdgeDetection_fs", kEdgeDetection},
    {"morwick_GreyScale_fs", kGreyScale},
    {"morwick_Sepia_fs", kSepia},
    {"morwick_Bloom_fs", kBloom},
    {"morwick_CelShading_fs", kCelShading},
    {"morwick_LensFlare_fs", kLensFlare},
    {"morwick_CSB_fs", kContrastSaturationBrightness},
    {"morwick_HSL_fs", kHueSaturationLightness},
};

} // namespace

std::string fragmentProgram(std::string_view name)
{
    const Program* program = std::ranges::find(kPrograms, name, &Program::name);
    // An unknown name gives an empty text. The helpers go in front because GLSL wants functions
    // declared before they are used.
    return program == std::end(kPrograms) ? std::string() : std::string(kHelpers).append(program->source);
}

} // namespace ax
