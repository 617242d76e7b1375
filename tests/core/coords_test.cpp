/*
 * Checks that west lowers x and north raises y, and that offsets turn back into directions.
 */
#include "core/coords.h"

#include <gtest/gtest.h>

namespace bw {
namespace {

TEST(CoordsTest, StepsGoToTheSidesWithNorthUp) {
  EXPECT_EQ(Coords(5, 5) + Direction::West, Coords(4, 5));
  EXPECT_EQ(Coords(5, 5) - Direction::North, Coords(5, 4));
  EXPECT_EQ(Coords(5, 5) + Direction::None, Coords(5, 5));
  EXPECT_EQ(Coords(0, 0).SqrDistance({3, 4}), 25);
  EXPECT_EQ(Coords(-1, 2).ToString(), "(-1,2)");

  EXPECT_EQ(Coords::CoordsToDirection({0, 0}), Direction::None);
  EXPECT_EQ(Coords::CoordsToDirection({0, -1}), Direction::South);
  // A diagonal and a step of two cells give nullopt, which differs from None, the answer for no
  // step.
  EXPECT_EQ(Coords::CoordsToDirection({1, 1}), std::nullopt);
  EXPECT_EQ(Coords::CoordsToDirection({2, 0}), std::nullopt);

  EXPECT_EQ(DirectionHelper::Flip(Direction::None), Direction::None);
  for (const Direction side : DirectionHelper::SideDirections) {
    // A step and its flip cancel out.
    EXPECT_EQ(Coords{} + side + DirectionHelper::Flip(side), Coords{});
    EXPECT_EQ(DirectionHelper::Flip(DirectionHelper::Flip(side)), side);
  }
}

}  // namespace
}  // namespace bw
