/*
 * Feeds raw touches and clicks to the map and checks whether they become a move, an inspection, a
 * drag, a zoom or nothing. Finger sends one touch sample and runs frames, so a gesture is a series
 * of calls that ends with a lift. ExpectNoMove settles the game first, so that a move begun by
 * mistake would have been counted.
 */
#include "core/camera/cinematic.h"
#include "core/quiet_game_test.h"
#include "engine/ui/canvas.h"
#include "hud/sidebar/sidebar.h"

namespace bw {
namespace {

class WorldInputTest : public QuietGameTest {
 protected:
  static CameraController& View() { return Game().GetCameraController(); }
  static Vec2 East() { return CanvasPosition(Beside(Direction::East).Object()); }

  void Finger(int id, Vec2 position, bool down = true) {
    Input::FeedTouch(id, position, down);
    Frames();
  }
  void ExpectNoMove() {
    Settle();
    EXPECT_EQ(Game().CurrentYear(), 0);
  }
};

TEST_F(WorldInputTest, AShakyTapStillMoves) {
  const Vec2 start = East();
  Finger(0, start);
  // The finger slips five units before it lifts, which must still count as a tap.
  Finger(0, start + Vec2{5, 0});
  Finger(0, start + Vec2{5, 0}, false);
  EXPECT_EQ(Game().State(), GameState::Advancing);
}

TEST_F(WorldInputTest, ALongPressOrARightClickInspects) {
  Finger(0, East());
  Wait(0.6F);
  EXPECT_EQ(Game().GetSidebar().TargetNode(), &Beside(Direction::East));
  // Lifting after the long press must not count as a tap as well; ExpectNoMove checks that at the
  // end.
  Finger(0, East(), false);

  RightClickAt(CanvasPosition(Beside(Direction::North).Object()));
  EXPECT_EQ(Game().GetSidebar().TargetNode(), &Beside(Direction::North));
  ExpectNoMove();
}

TEST_F(WorldInputTest, ADragKeepsTheMapUnderTheFinger) {
  const Vec2 end = East() + Vec2{-90, 40};
  Finger(0, East());
  Finger(0, end);
  Finger(0, end, false);
  // East() is worked out anew here and gives where the node lies after the drag, which has to be
  // where the finger ended.
  EXPECT_LT(glm::distance(East(), end), 0.1F);
  ExpectNoMove();
}

TEST_F(WorldInputTest, APinchZoomsAndNeverJumpsOrTaps) {
  const float size = View().TargetSize();
  Finger(0, {-100, 0});
  Finger(1, {100, 0});
  // The gap shrinks from 200 to 100, and half the gap doubles the camera size. Next both fingers
  // meet in one point, where the gap of zero gives no ratio, and the size must hold.
  Finger(1, {0, 0});
  EXPECT_FLOAT_EQ(View().GetCamera().Size(), 2 * size);
  Finger(1, {-100, 0});
  EXPECT_FLOAT_EQ(View().GetCamera().Size(), 2 * size);

  const Vec2 target = View().TargetPosition();
  Finger(1, {-100, 0}, false);
  Finger(0, {-100, 0}, false);
  EXPECT_EQ(View().TargetPosition(), target);
  ExpectNoMove();
}

TEST_F(WorldInputTest, TheInterfaceShieldsTheMap) {
  const Vec2 onSidebar = Game().GetSidebar().CanvasRect().Center();
  const Camera& camera = View().GetCamera();
  // Moves the view until the eastern node lies behind the middle of the sidebar. Without the
  // shield, the click would be a move.
  View().MoveTarget(camera.CanvasToWorld(East()) - camera.CanvasToWorld(onSidebar));
  ClickAt(onSidebar);
  ExpectNoMove();
}

Routine ShowCorner() {
  Cinematic cinematic;
  co_await cinematic.FlyTo({100, -40});
  // The long wait keeps the routine, and with it the local Cinematic, alive until the test stops
  // it.
  co_await Seconds(60);
}

TEST_F(WorldInputTest, ACinematicThatIsCutShortGivesTheViewBack) {
  const Vec2 target = View().TargetPosition();
  const RoutineHandle scene = Game().StartRoutine(ShowCorner());
  WaitUntil("the camera", [] { return !View().Moving(); });
  EXPECT_EQ(View().Object().Position(), Vec2(25.5F, -5.5F));
  scene.Stop();
  EXPECT_EQ(View().TargetPosition(), target);
  EXPECT_TRUE(View().UseWorldOffset());
}

}  // namespace
}  // namespace bw
