/*
 * Keeps one sprite for each two-cell piece of the ring and lets the nodes decide where the gaps
 * are. The constructor lays out the pieces and listens for placed nodes; Generate draws the closed
 * sprites and places the paths, and each path that arrives switches its piece to a gap through
 * OnNodePlaced. An area makes the passages in its east and south, and places the far ends in its
 * neighbours' rings as well. Saves hold the sprites, in the order of the pieces, so the links have
 * to be restored with ConnectBorderPath.
 */
#include "world/border/world_area_border.h"

#include "core/saves/save_version.h"
#include "engine/base/dice.h"
#include "engine/storage/binary.h"
#include "world/border/border_path.h"
#include "world/fog/clouds.h"
#include "world/tiles.h"
#include "world/world_area.h"

namespace bw {
namespace {

using SpriteList = WorldAreaSkin::SpriteList;

bool IsUpright(Direction side) { return side == Direction::West || side == Direction::East; }

// With its two corners.
int SideLength(const WorldArea& area, Direction side) {
  return IsUpright(side) ? area.WorldHeight() : area.WorldWidth();
}

// The cell of the ring that is `along` cells from the south or west end of a side.
Coords CellOn(const WorldArea& area, Direction side, int along) {
  if (IsUpright(side)) return {side == Direction::West ? 0 : area.WorldWidth() - 1, along};
  return {along, side == Direction::South ? 0 : area.WorldHeight() - 1};
}

// A save names a sprite by the number of its list and its index there.
std::array<const SpriteList*, 4> SpriteLists(const WorldAreaSkin& skin) {
  // This order, and the order of the sprites within each list, is part of the save format: a
  // change makes old numbers point to other sprites.
  return {&skin.borderSide, &skin.borderNorth, &skin.borderSouth, &skin.borderPaths};
}

// The number of the list with that side's pieces, and of the pair in BorderPaths with its gaps.
int ListOf(Direction side) {
  if (IsUpright(side)) return 0;
  return side == Direction::North ? 1 : 2;
}

// Takes the first list that holds the sprite. Number and index are written as one byte each, so a
// list can have at most 256 entries that a save can name.
void WriteSprite(BinaryWriter& writer, const WorldAreaSkin& skin, const Sprite* sprite) {
  const auto lists = SpriteLists(skin);
  for (int number = 0; number < std::ssize(lists); ++number) {
    const auto found = std::ranges::find(*lists[number], sprite);
    if (found == lists[number]->end()) continue;
    writer.WriteUInt8(number);
    return writer.WriteUInt8(found - lists[number]->begin());
  }
  throw std::logic_error("A border shows a sprite that is not in its skin");
}

const Sprite* ReadSprite(BinaryReader& reader, const WorldAreaSkin& skin) {
  const auto lists = SpriteLists(skin);
  const int number = reader.ReadUInt8();
  const int index = reader.ReadUInt8();
  // The number is checked first, because the second test already uses it to reach a list.
  BinaryReader::Require(number < std::ssize(lists) && index < std::ssize(*lists[number]),
                        "a border sprite is not in the area's skin");
  return (*lists[number])[index];
}

const Sprite* ReadSpriteByName(BinaryReader& reader, const WorldAreaSkin& skin) {
  const std::string name = reader.ReadString();
  for (const SpriteList* list : SpriteLists(skin)) {
    const auto found = std::ranges::find(*list, name, &Sprite::BaseName);
    if (found != list->end()) return *found;
  }
  throw CorruptData("no border sprite of the area's skin has that name");
}

}  // namespace

WorldAreaBorder::WorldAreaBorder(WorldArea& area) : _area(area) {
  SetSortingLayer(SortingLayer::Ground);
  SetSortingOrder(kBorderOrder);
  for (const Direction side : DirectionHelper::SideDirections) {
    // A side of 10 gives the pairs 1-2, 3-4, 5-6 and 7-8, and leaves the corners 0 and 9 out.
    for (int along = 1; along < SideLength(area, side) - 1; along += 2) {
      _pieces.push_back({side, {CellOn(area, side, along), CellOn(area, side, along + 1)}});
    }
  }
  area.NodePlaced.Subscribe(this, &WorldAreaBorder::OnNodePlaced);
}

void WorldAreaBorder::Generate() {
  for (Piece& piece : _pieces) {
    // A piece that already has a sprite may show the gap of a passage that a neighbour made from
    // its side, and must keep it.
    if (!piece.sprite) piece.sprite = Dice::Game().Pick(*SpriteLists(_area.Skin())[ListOf(piece.side)]);
  }
  // Two sides are enough: the passages in the west and north are made by the neighbours there.
  SetPath(Direction::East);
  SetPath(Direction::South);
  for (const Direction side : DirectionHelper::SideDirections) {
    for (int along = 0; along < SideLength(_area, side); ++along) {
      const Coords cell = CellOn(_area, side, along);
      // Cells with a path are left open. A corner belongs to two sides, and is already taken at
      // the second visit.
      if (!_area.GetNodeAt(cell)) _area.PlaceNode(NodeType::Border, cell, /*initialize=*/true);
    }
  }
}

void WorldAreaBorder::SetPath(Direction side) {
  WorldArea* neighbor = _area.Neighbor(side);
  if (!neighbor) return;
  // Both ends use the same number, so they face each other: at 4 in areas 10 wide, (9, 4) leads to
  // (0, 4). This relies on the two sides being equally long.
  const int along = Dice::Game().Range(1, SideLength(_area, side) - 1);
  _area.PlaceNode(NodeType::BorderPath, CellOn(_area, side, along), /*initialize=*/true);
  neighbor->PlaceNode(NodeType::BorderPath, CellOn(*neighbor, DirectionHelper::Flip(side), along),
                      /*initialize=*/true);
  ConnectBorderPath(side);
}

// Looks for a place where both rings have a path, links the two in both directions and stops
// there. A cell with another node, or none, fails the cast and is passed over.
void WorldAreaBorder::ConnectBorderPath(Direction side) {
  const WorldArea* neighbor = _area.Neighbor(side);
  if (!neighbor) return;
  for (int along = 0; along < SideLength(_area, side); ++along) {
    auto* here = dynamic_cast<BorderPath*>(_area.GetNodeAt(CellOn(_area, side, along)));
    auto* there =
        dynamic_cast<BorderPath*>(neighbor->GetNodeAt(CellOn(*neighbor, DirectionHelper::Flip(side), along)));
    if (!here || !there) continue;
    here->SetDestination(there);
    return there->SetDestination(here);
  }
}

void WorldAreaBorder::OnNodePlaced(Node* node) {
  if (node->Type() != NodeType::BorderPath) return;
  const Coords cell = node->WorldAreaCoords();
  for (Piece& piece : _pieces) {
    const bool odd = cell == piece.cells[0];
    // Each pair holds the gap in the even cell, then the one in the odd cell. In the north, list
    // 1, a path at 3 takes sprite 3 and a path at 4 takes sprite 2.
    if (odd || cell == piece.cells[1])
      piece.sprite = _area.Skin().borderPaths[2 * ListOf(piece.side) + (odd ? 1 : 0)];
  }
}

void WorldAreaBorder::SaveObjects(BinaryWriter& writer) const {
  for (const Piece& piece : _pieces) WriteSprite(writer, _area.Skin(), piece.sprite);
}

void WorldAreaBorder::LoadObjects(BinaryReader& reader, int saveFileVersion) {
  // Older saves name the sprite by a string. Either way one entry is read for each piece and no
  // count is stored, so the area must have the size it was saved with.
  const auto read = saveFileVersion >= save_version::kNumberedBorders ? ReadSprite : ReadSpriteByName;
  for (Piece& piece : _pieces) piece.sprite = read(reader, _area.Skin());
}

void WorldAreaBorder::Draw(Painter& painter) const {
  const Clouds& clouds = _area.GetClouds();
  for (const auto& [side, cells, sprite] : _pieces) {
    // One open cell is enough to show the whole piece, which is centred between its two cells.
    if (!sprite || !(clouds.IsOpen(cells[0]) || clouds.IsOpen(cells[1]))) continue;
    DrawTile(painter, *sprite,
             (_area.CoordsToLocalPosition(cells[0]) + _area.CoordsToLocalPosition(cells[1])) / 2.F);
  }
  const int east = _area.WorldWidth() - 1;
  const int north = _area.WorldHeight() - 1;
  // No piece covers the corners. They are listed in the order of the skin's corner sprites:
  // north-west, north-east, south-east, south-west.
  const std::array<Coords, 4> corners{{{0, north}, {east, north}, {east, 0}, {0, 0}}};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    if (clouds.IsOpen(corners[i]))
      DrawTile(painter, *_area.Skin().borderCorners[i], _area.CoordsToLocalPosition(corners[i]));
  }
}

}  // namespace bw
