/*
 * Draws an area cell by cell and skips those still under fog. Land is a single tile in one of two
 * shades; water is built up in layers, from its base over the moving surface to the shore pieces
 * that Shore::At selects. A holiday may replace the land sprite and add caps, which go on top of
 * the shore corners.
 */
#include "world/areas/area_ground.h"

#include "core/holiday.h"
#include "world/fog/clouds.h"
#include "world/tiles.h"
#include "world/world_area.h"

namespace bw {
namespace {

// Every other cell is a shade darker, like a board.
constexpr Color kDarkCell{0.968F, 0.972F, 0.975F};
// In cells a second.
constexpr glm::dvec2 kSurfaceDrift{1.0 / 20, -1.0 / 30};

// An oasis counts as water too, so no shore is drawn between it and a lake beside it.
bool IsWater(const WorldArea& area, Coords cell) {
  return area.Holds(cell, NodeType::Water) || area.Holds(cell, NodeType::Oasis);
}

}  // namespace

Shore Shore::At(const WorldArea& area, Coords cell) {
  const auto& sides = DirectionHelper::SideDirections;
  Shore shore;
  for (std::size_t i = 0; i < sides.size(); ++i) shore.edges[i] = !IsWater(area, cell + sides[i]);
  // A second pass, because a corner needs the edge of the next side as well. Land in the west and
  // north sets corners[0]; water on both with land to the north-west sets convexCorners[0]. The
  // remainder joins south, 3, to west, 0.
  for (std::size_t i = 0; i < sides.size(); ++i) {
    const std::size_t next = (i + 1) % sides.size();
    shore.corners[i] = shore.edges[i] && shore.edges[next];
    shore.convexCorners[i] =
        !shore.edges[i] && !shore.edges[next] && !IsWater(area, cell + sides[i] + sides[next]);
  }
  return shore;
}

AreaGround::AreaGround(const WorldArea& area) : _area(area), _land(area.Skin().backgroundFill) {
  SetSortingLayer(SortingLayer::Ground);
  SetSortingOrder(kGroundOrder);
  if (const HolidayGround* holiday = HolidayGround::On(HolidayHelper::CurrentHoliday())) {
    _land = holiday->backgroundFill;
    _shoreCaps = holiday->shoreCaps;
  }
}

void AreaGround::Draw(Painter& painter) const {
  if (!painter.IsVisible(_area.LocalBounds())) return;
  for (const Coords cell : _area.Cells()) {
    if (!_area.GetClouds().IsOpen(cell)) continue;
    if (IsWater(_area, cell)) {
      DrawWater(painter, cell);
    } else {
      DrawTile(painter, *_land, _area.CoordsToLocalPosition(cell),
               (cell.x + cell.y) % 2 == 0 ? kWhite : kDarkCell);
    }
  }
}

void AreaGround::DrawWater(Painter& painter, Coords cell) const {
  const Vec2 center = _area.CoordsToLocalPosition(cell);
  const Rect box = Rect::Around(center, Vec2(1));
  if (!painter.IsVisible(box)) return;

  const WorldAreaSkin& skin = _area.Skin();
  DrawTile(painter, *skin.waterBase, center);
  if (_area.Holds(cell, NodeType::Water)) {
    // The fraction keeps the offset between 0 and 1 however long the game runs: after 25 seconds
    // it is 0.25 across and about 0.17 up.
    painter.DrawScrolled(*skin.waterSurface, box, Vec2(glm::fract(kSurfaceDrift * Time::Now())));
  }
  const auto drawPieces = [&](const std::array<bool, 4>& shown, const std::vector<const Sprite*>& pieces) {
    // Bounded by the pieces, so that the empty list of caps outside a holiday draws nothing.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if (shown[i]) DrawTile(painter, *pieces[i], center);
    }
  };
  const Shore shore = Shore::At(_area, cell);
  drawPieces(shore.edges, skin.waterEdges);
  drawPieces(shore.corners, skin.waterCorners);
  drawPieces(shore.corners, _shoreCaps);
  drawPieces(shore.convexCorners, skin.waterCornersConvex);
}

}  // namespace bw
