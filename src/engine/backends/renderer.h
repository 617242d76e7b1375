#pragma once

#include <memory>
#include <optional>

#include "engine/render/bitmap.h"
#include "engine/render/picture.h"

namespace bw {

// Holds textures and draws pictures. This class itself is the headless renderer, which draws nothing.
class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual int MaxTextureSide() const { return 8192; }
  virtual TextureId CreateTexture(Pixels /*size*/) { return ++_lastTexture; }
  virtual void Upload(TextureId /*texture*/, Pixels /*corner*/, const Bitmap& /*bitmap*/) {}
  virtual void DestroyTexture(TextureId /*texture*/) {}

  virtual void DrawToWindow(const Picture& /*picture*/) {}
  virtual std::optional<Bitmap> DrawToBitmap(const Picture& /*picture*/) { return std::nullopt; }

 private:
  TextureId _lastTexture = 0;
};

// Draws with OpenGL ES 3, in the context of a window that must outlive it.
std::unique_ptr<Renderer> MakeGlRenderer();

}  // namespace bw
