/*
 * Works out the image effects in passes that each draw one covering triangle. For the world, the
 * source is shrunk into a small target, blurred further if asked, turned into a veil and laid over
 * the sharp source. The whole picture needs a single film pass. The two small targets take turns,
 * so a pass never reads the texture that it writes.
 */
#include "engine/backends/gl_effects.h"

#include "engine/backends/gl_shaders.h"

namespace bw::gl {
namespace {

// The same at every window size, so that the effects look the same too.
constexpr Pixels kSmallSize{320, 180};
constexpr double kFilmFramesPerSecond = 16;

// Leaves the program in use, which the Set and SetTexture calls after it rely on.
const Program& Use(std::optional<Program>& program, std::string_view fragmentSource) {
  if (!program) program.emplace(kCoverVertex, fragmentSource);
  program->Use();
  return *program;
}

void Cover(const Surface& surface) {
  surface.Bind();
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

float BlurOf(const ImageEffects& effects) {
  return effects.blur ? std::clamp(effects.blurStrength, 0.F, 1.F) : 0;
}

float Share(bool on) { return on ? 1 : 0; }

}  // namespace

bool Effects::ChangeWorld(const ImageEffects& effects) {
  return effects.bloom || effects.tiltShift || effects.vignette || effects.vintage || BlurOf(effects) > 0;
}

bool Effects::ChangeWhole(const ImageEffects& effects) {
  return effects.threshold || effects.sepia || effects.noiseAndScratches;
}

void Effects::ApplyToWorld(const ImageEffects& effects, GLuint source, const Surface& output) {
  // Making a target binds its new texture to the active unit. Inside Soften that would push out
  // the source just bound there, so both are made beforehand; from then on this changes nothing.
  for (Target& target : _small) target.Sized(kSmallSize);
  GLuint soft = Soften(source, 0.25F);
  // Reaches are in small pixels: a strength of 1 adds passes of 0.5 and 1.5, a strength of 0.5
  // passes of 0.25 and 0.75.
  if (const float blur = BlurOf(effects); blur > 0) soft = Soften(Soften(soft, 0.5F * blur), 1.5F * blur);
  const GLuint veil = MakeVeil(effects, soft);

  const Program& program = Use(_composite, kCompositeFragment);
  program.SetTexture("image", 0, source);
  program.SetTexture("veil", 1, veil);
  program.Set("origin", Vec2(output.origin));
  Cover(output);
}

void Effects::ApplyToWhole(const Picture& picture, GLuint source, const Surface& output) {
  const Program& program = Use(_film, kFilmFragment);
  program.SetTexture("image", 0, source);
  program.Set("origin", Vec2(output.origin));
  program.Set("threshold", Share(picture.effects.threshold));
  program.Set("sepia", Share(picture.effects.sepia));
  program.Set("scratches", Share(picture.effects.noiseAndScratches));
  // 2.5 seconds give frame 40. The remainder keeps the number below 997, so it starts again after
  // about 62 seconds.
  program.Set("frame", static_cast<float>(std::fmod(std::floor(picture.time * kFilmFramesPerSecond), 997)));
  // Whole pixels and at least 1, because the shader divides by it: 2.7 becomes 2.
  program.Set("grainSize", std::max(1.F, std::floor(picture.viewport.PixelsPerCanvasUnit())));
  Cover(output);
}

GLuint Effects::Soften(GLuint source, float reach) {
  const Program& program = Use(_soften, kSoftenFragment);
  program.SetTexture("image", 0, source);
  program.Set("reach", reach / Vec2(kSmallSize));
  Target& target = NextSmallTarget();
  Cover(target.Sized(kSmallSize));
  return target.Texture();
}

GLuint Effects::MakeVeil(const ImageEffects& effects, GLuint soft) {
  const Program& program = Use(_veil, kVeilFragment);
  program.SetTexture("image", 0, soft);
  program.Set("reach", 0.25F / Vec2(kSmallSize));
  program.Set("bloom", Share(effects.bloom));
  program.Set("tiltShift", Share(effects.tiltShift));
  // The soft picture covers the sharp one fully from half strength on: 0.3 gives 0.6, and 0.5
  // gives 1. Beyond that only the reach grows.
  program.Set("blur", std::min(1.F, 2 * BlurOf(effects)));
  program.Set("vintage", Share(effects.vintage));
  program.Set("vignette", effects.vignetteColor.WithAlpha(Share(effects.vignette)));
  Target& target = NextSmallTarget();
  Cover(target.Sized(kSmallSize));
  return target.Texture();
}

Target& Effects::NextSmallTarget() {
  _lastSmall = 1 - _lastSmall;
  return _small[_lastSmall];
}

}  // namespace bw::gl
