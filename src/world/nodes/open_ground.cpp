#include "world/nodes/open_ground.h"

#include "engine/render/sprite_renderer.h"
#include "world/tiles.h"
#include "world/world_area.h"

namespace bw {

void OpenGround::OnStart() {
  const auto& details = HostWorldArea()->Skin().emptyDetails;
  if (!details.empty()) Renderer().SetSprite(details[ScatterAt(Position()) % details.size()]);
  // Flat, so that it never covers the feet of somebody walking past.
  Renderer().SetSortingLayer(SortingLayer::Ground);
}

}  // namespace bw
