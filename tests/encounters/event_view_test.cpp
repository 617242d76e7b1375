/*
 * Checks that starting an unknown encounter reports a problem and leaves the view closed, having
 * announced both its opening and its closing.
 */
#include "encounters/event_view.h"

#include "core/game_manager.h"
#include "support/game_test.h"

namespace bw {
namespace {

using EventViewTest = GameTest;

TEST_F(EventViewTest, AnEncounterThatCannotBeFoundClosesAgainAtOnce) {
  EventView& view = GameManager::Instance().GetEventView();
  std::vector<bool> changes;
  view.ActiveChanged.Subscribe(this, [&](bool active) { changes.push_back(active); });
  // The number of enumerators, cast back to the type, stands for a kind of event that does not
  // exist.
  view.StartEvent(static_cast<EventType>(kEnumCount<EventType>), nullptr);
  EXPECT_TRUE(TakeProblem("not found."));
  EXPECT_EQ(changes, (std::vector{true, false}));
  EXPECT_EQ(view.GetCurrentSequence(), nullptr);
}

}  // namespace
}  // namespace bw
