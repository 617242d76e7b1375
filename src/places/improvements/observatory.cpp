/*
 * Lists the cells still under cloud one frame after the action starts, and opens up to four drawn
 * at random, or fewer when fewer are left.
 */
#include "places/improvements/observatory.h"

#include "engine/base/dice.h"
#include "world/fog/clouds.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr int kCellsPerYear = 4;

}  // namespace

Routine Observatory::Survey() {
  co_await NextFrame();
  WorldArea& area = *HostWorldArea();
  std::vector<Coords> hidden = area.Cells();
  std::erase_if(hidden, [&](Coords cell) { return area.GetClouds().IsOpen(cell); });
  for (int i = 0; i < kCellsPerYear && !hidden.empty(); ++i) area.Open(Dice::Game().Take(hidden));
}

}  // namespace bw
