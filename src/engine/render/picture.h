#pragma once

#include <array>
#include <vector>

#include "engine/render/viewport.h"

namespace bw {

// Names a texture of the Renderer; 0 is none.
using TextureId = unsigned;

struct Vertex {
  Vec2 position;  // in the picture's pixels
  Vec2 uv;
  Color32 color;  // premultiplied
};

using Quad = std::array<Vertex, 4>;

// Quads that one call draws.
struct Batch {
  TextureId texture = 0;
  Rect clip;
  int firstQuad = 0;
  int quadCount = 0;
};

// Everything that a Renderer needs to draw one frame.
struct Picture {
  Viewport viewport;
  Color background = kBlack;
  ImageEffects effects;
  double time = 0;  // moves the film grain

  std::vector<Quad> quads;
  std::vector<Batch> world;
  std::vector<Batch> interface;

  int DrawCalls() const { return static_cast<int>(world.size() + interface.size()); }
};

}  // namespace bw
