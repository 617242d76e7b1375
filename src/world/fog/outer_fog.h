#pragma once

#include "engine/render/graphic.h"

namespace bw {

class WorldBase;

// The billows between and around the areas of a world, as far as the camera sees. They lie under everything,
// so the hero is seen crossing from one area to the next.
class OuterFog : public Graphic {
 public:
  explicit OuterFog(const WorldBase& world);

  void Draw(Painter& painter) const override;

 private:
  const WorldBase& _world;
};

}  // namespace bw
