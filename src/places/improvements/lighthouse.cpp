/*
 * Opens cells whose squared distance is at most _range squared: a range of 2 admits 4 but not 5.
 */
#include "places/improvements/lighthouse.h"

#include "world/world_area.h"

namespace bw {

void Lighthouse::OnNewGenerationStarted() {
  for (const Coords cell : HostWorldArea()->Cells()) {
    if (cell.SqrDistance(WorldAreaCoords()) <= _range * _range) HostWorldArea()->Open(cell);
  }
}

}  // namespace bw
