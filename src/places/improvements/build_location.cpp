/*
 * Shows the plot with the sprite for its side of the town. RefreshDirection derives the side from
 * the coordinates, after the base class has initialized or loaded the node, and SetSide stores it
 * and changes the sprite.
 */
#include "places/improvements/build_location.h"

#include "engine/render/sprite_renderer.h"
#include "places/towns/town.h"

namespace bw {

BuildLocation::BuildLocation(const NodeTemplate& nodeTemplate) : Node(nodeTemplate) {
  for (const Direction side : DirectionHelper::SideDirections) {
    _sideSprites[ToInt(side)] = nodeTemplate.data.Get<const Sprite*>(std::string(EnumName(side)) + "Sprite");
  }
}

void BuildLocation::SetSide(Direction side) {
  _side = side;
  // None has no sprite of its own, so the last one stays.
  if (side != Direction::None) Renderer().SetSprite(_sideSprites[ToInt(side)]);
}

void BuildLocation::RefreshDirection() {
  const std::vector<Town*> towns = Town::Beside(*this);
  // Plot minus town points from the town to the plot. Only the first town counts, and without one
  // the side is left unchanged.
  if (!towns.empty())
    SetSide(*Coords::CoordsToDirection(WorldAreaCoords() - towns.front()->WorldAreaCoords()));
}

void BuildLocation::Initialize() {
  Node::Initialize();
  RefreshDirection();
}

void BuildLocation::LoadConnections(BinaryReader& reader, int saveFileVersion) {
  Node::LoadConnections(reader, saveFileVersion);
  RefreshDirection();
}

}  // namespace bw
