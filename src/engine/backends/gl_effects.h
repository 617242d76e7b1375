#pragma once

#include <optional>

#include "engine/backends/gl_objects.h"
#include "engine/render/picture.h"

namespace bw::gl {

// The image effects. They must be cheap without a graphics card, so all the world's effects are worked out on
// a small copy, and only one pass touches every pixel. A shader is compiled when it is first needed.
class Effects {
 public:
  static bool ChangeWorld(const ImageEffects& effects);
  static bool ChangeWhole(const ImageEffects& effects);

  // Each draws `source`, changed, over all of `output`.
  void ApplyToWorld(const ImageEffects& effects, GLuint source, const Surface& output);
  void ApplyToWhole(const Picture& picture, GLuint source, const Surface& output);

 private:
  // Both draw into the small target that was not drawn last, and return its texture.
  GLuint Soften(GLuint source, float reach);
  GLuint MakeVeil(const ImageEffects& effects, GLuint soft);
  Target& NextSmallTarget();

  std::optional<Program> _soften;
  std::optional<Program> _veil;
  std::optional<Program> _composite;
  std::optional<Program> _film;
  std::array<Target, 2> _small;
  int _lastSmall = 0;
};

}  // namespace bw::gl
