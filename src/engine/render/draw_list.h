#pragma once

#include "engine/render/painter.h"
#include "engine/render/texture_cache.h"

namespace bw {

class Graphic;

// Turns the scene into a Picture: walks the tree, lets each graphic paint what is in view, sorts the result
// and joins it into batches. It keeps its memory from frame to frame, and changes nothing in the scene.
class DrawList {
 public:
  explicit DrawList(Renderer& renderer) : _textures(renderer), _painter(_textures) {}

  // The result lasts until the next call.
  const Picture& Build(const SceneObject& root, const Viewport& viewport);

 private:
  // What an object inherits from its ancestors.
  struct Context {
    Transform global;
    Color tint;
    Rect clip;
    const Graphic* canvas = nullptr;  // sorts in place of everything below it
    bool onScreen = false;
  };

  // The quads of one graphic.
  struct Item {
    std::uint64_t rank;
    int firstQuad;
    int quadCount;
    Rect clip;
    bool onScreen;
  };

  void Visit(const SceneObject& object, const Context& parent);
  void Paint(Graphic& graphic, Context& context);
  void Assemble();

  TextureCache _textures;
  Painter _painter;
  Transform _worldToPixels;
  Transform _canvasToPixels;
  std::vector<Item> _items;
  Picture _picture;
};

}  // namespace bw
