/*
 * Holds the shader bodies as text; AttachShader puts the version and precision lines in front of
 * them. One pair draws tinted, textured quads. The other fragment shaders share the covering
 * triangle: one softens, one turns the soft picture into a veil, one lays the veil over the sharp
 * world, and one changes the look of the finished picture. The C++ side looks uniforms up by name,
 * and OpenGL silently ignores a value set for a name it does not find, so a renamed uniform must
 * be renamed there too.
 */
#pragma once

#include <string_view>

namespace bw::gl {

// Positions are in pixels of the surface: with a pictureSize of 320 by 180, the point 0, 0 lands
// on -1, -1 and 320, 180 on 1, 1. The locations 0, 1 and 2 must match the attribute pointers that
// GlRenderer sets up.
inline constexpr std::string_view kQuadVertex = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 color;
uniform vec2 pictureSize;
out vec2 uv;
out vec4 tint;
void main() {
  uv = texturePoint;
  tint = color;
  gl_Position = vec4(position / pictureSize * 2.0 - 1.0, 0.0, 1.0);
})";

// Alpha is multiplied like the colours, and blending then adds the result unscaled. Texture and
// tint must therefore both be premultiplied: white at half strength is 0.5 in all four channels.
inline constexpr std::string_view kQuadFragment = R"(
uniform sampler2D image;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() { result = texture(image, uv) * tint; })";

// One triangle that covers the surface.
inline constexpr std::string_view kCoverVertex = R"(
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

// The mean of four samples around the pixel: it shrinks a picture, and repeated with a growing reach it
// blurs.
inline constexpr std::string_view kSoftenFragment = R"(
uniform sampler2D image;
uniform vec2 reach;
in vec2 uv;
out vec4 result;
void main() {
  vec2 across = vec2(reach.x, -reach.y);
  result = 0.25 * (texture(image, uv + reach) + texture(image, uv - reach) +
                   texture(image, uv + across) + texture(image, uv - across));
})";

// Everything that is soft anyway, as one small premultiplied veil to lay over the sharp world.
inline constexpr std::string_view kVeilFragment = R"(
uniform sampler2D image;
uniform vec2 reach;
uniform float bloom, tiltShift, blur, vintage;
uniform vec4 vignette;
in vec2 uv;
out vec4 result;
vec4 Over(vec4 below, vec3 color, float cover) { return mix(below, vec4(color, 1.0), cover); }
void main() {
  vec3 soft = 0.5 * (texture(image, uv + reach).rgb + texture(image, uv - reach).rgb);
  vec2 fromMiddle = uv * 2.0 - 1.0;
  vec4 veil = Over(vec4(0.0), soft, max(blur, tiltShift * 0.75 * smoothstep(0.6, 1.05, abs(fromMiddle.y))));
  // Light is screened in, so that it glows over dark lines and leaves the white of the fog its drawing.
  float light = smoothstep(0.6, 1.0, dot(soft, vec3(0.3, 0.55, 0.15)));
  veil = Over(veil, vec3(1.0), bloom * 0.09 * light);
  veil = Over(veil, vec3(0.95, 0.72, 0.42), vintage * 0.035);
  // A black vignette only frames the picture; a coloured one is there to be noticed.
  float depth = vignette.a * (0.2 + 0.3 * max(vignette.r, max(vignette.g, vignette.b)));
  // Never quite black, which would turn the fog grey.
  vec3 dusk = max(vignette.rgb, vec3(0.1, 0.2, 0.5));
  result = Over(veil, dusk, depth * smoothstep(0.55, 2.1, dot(fromMiddle, fromMiddle)));
})";

// Where the veil's alpha is 0.25, three quarters of the world's colour stay and the veil's colour
// is added as it is. texelFetch takes the world pixel for pixel, so it stays sharp, while the
// small veil is stretched smoothly. gl_FragCoord counts from the framebuffer's corner, hence the
// origin: at 0, 60, the pixel 10, 70 reads texel 10, 10.
inline constexpr std::string_view kCompositeFragment = R"(
uniform sampler2D image, veil;
uniform vec2 origin;
in vec2 uv;
out vec4 result;
void main() {
  vec4 over = texture(veil, uv);
  result = vec4(texelFetch(image, ivec2(gl_FragCoord.xy - origin), 0).rgb * (1.0 - over.a) + over.rgb, 1.0);
})";

// The looks of the whole picture.
inline constexpr std::string_view kFilmFragment = R"(
uniform sampler2D image;
uniform vec2 origin;
uniform float threshold, sepia, scratches, frame, grainSize;
in vec2 uv;
out vec4 result;
float Noise(vec2 point) {
  vec3 p = fract(point.xyx * 0.1031);
  p += dot(p, p.yzx + 33.33);
  return fract((p.x + p.y) * p.z);
}
void main() {
  vec2 pixel = floor(gl_FragCoord.xy - origin);
  vec2 grain = floor(pixel / grainSize);
  vec3 color = texelFetch(image, ivec2(pixel), 0).rgb;
  float light = dot(color, vec3(0.3, 0.59, 0.11));
  float blue = color.b - color.r;

  // Ink on paper. Tones that one cut would lose get the patterns of an engraving: dark ones are hatched, water
  // is ruled and other colours are dotted, so that the map can still be read.
  float hatched = step(light, 0.56) * step(mod(grain.x + grain.y, 3.0), 0.5);
  float ruled = step(0.2, blue) * step(mod(grain.y, 4.0), 0.5);
  float dotted = step(blue, -0.2) * step(light, 0.86) * step(mod(grain.y, 3.0) + mod(grain.x + grain.y, 6.0), 0.5);
  float paper = smoothstep(0.38, 0.46, light) * (1.0 - max(hatched, max(ruled, dotted)));
  color = mix(color, vec3(paper), threshold);

  float tone = smoothstep(0.0, 1.0, light - 0.3 * max(blue, 0.0));
  vec3 brown = mix(vec3(0.15, 0.08, 0.04), vec3(0.99, 0.94, 0.82), tone);
  brown += tone * (1.0 - tone) * vec3(0.3, 0.06, -0.18);
  color = mix(color, brown, sepia);

  float dust = (Noise(grain + frame * 17.0) - 0.5) * 0.09;
  float flicker = (Noise(vec2(frame, 3.0)) - 0.5) * 0.025;
  float scratch = step(0.9985, Noise(vec2(grain.x, floor(frame / 3.0)))) * abs(fract(uv.y * 0.7 + frame * 0.37) - 0.5);
  result = vec4(color + scratches * (dust + flicker - scratch * 0.45), 1.0);
})";

}  // namespace bw::gl
