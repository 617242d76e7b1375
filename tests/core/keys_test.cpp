/*
 * Drives the game through simulated keys and the mouse wheel, and checks the camera, the sliding
 * windows and the cheats. Each test starts from the quiet game, with the hero settled on an empty
 * cell.
 */
#include "core/camera/camera_controller.h"
#include "core/quiet_game_test.h"
#include "hud/building/tech_tree_window.h"
#include "hud/sidebar/sidebar.h"
#include "quests/window/quests_window.h"
#include "ui_kit/sliding_panel.h"

namespace bw {
namespace {

class KeysTest : public QuietGameTest {
 protected:
  static CameraController& View() { return Game().GetCameraController(); }

  // Holds the keys down together for the given time. The frames after the release let the game see
  // the keys up before the next press.
  void PressTogether(std::initializer_list<Key> keys, float seconds = 0.1F) {
    for (const Key key : keys) Input::FeedKey(key, true);
    Wait(seconds);
    for (const Key key : keys) Input::FeedKey(key, false);
    Frames();
  }
};

TEST_F(KeysTest, ThePlayerPansAndZoomsAndComesHome) {
  const Vec2 home = ThePlayer().Position();
  const float size = View().TargetSize();
  PressTogether({Key::Control, Key::W});
  // W does not pan while Control is held.
  EXPECT_EQ(View().TargetPosition(), home);
  PressTogether({Key::W, Key::A, Key::D}, 0.25F);
  // A and D cancel out, while W moves the view by 0.75 of its size in 0.25 seconds, or three sizes
  // a second.
  EXPECT_EQ(View().TargetPosition().x, home.x);
  EXPECT_NEAR(View().TargetPosition().y - home.y, 0.75F * size, 0.15F);

  Hover({0, 0});
  Input::FeedWheel(1);
  Frames();
  EXPECT_FLOAT_EQ(View().TargetSize(), 0.95F * size);

  Press(Key::H);
  EXPECT_EQ(View().TargetPosition(), home);
  EXPECT_EQ(View().TargetSize(), 4);
}

TEST_F(KeysTest, AFixedCameraStaysOnTheAreaWhileTheHeroWalks) {
  Press(Key::X);
  Press(Key::Right);
  Settle();
  EXPECT_EQ(View().TargetPosition(), Area().Center());
  Press(Key::X);
  EXPECT_EQ(View().TargetPosition(), ThePlayer().Position());
}

TEST_F(KeysTest, TheQuestsAndTheBookMakeWayForEachOther) {
  // The quests window comes first in the pair, the book second.
  const auto open = [] {
    return std::pair(Game().GetQuestsWindow().GetSlidingPanel().Open(),
                     Game().GetTechTreeWindow().GetSlidingPanel().Open());
  };
  Press(Key::Q);
  Press(Key::B);
  EXPECT_EQ(open(), std::pair(false, true));
  Press(Key::Q);
  EXPECT_EQ(open(), std::pair(true, false));
}

TEST_F(KeysTest, TheCheatsWorkInADevelopmentBuildOnly) {
  const int money = ThePlayer().Money();
  WorldArea& volcano = *Game().GetWorld().FindArea(AreaKind::Volcano);
  Node* faraway = volcano.GetNodeAt(volcano.EmptyCoords().front());
  Game().GetSidebar().SetTargetNode(faraway);
  PressTogether({Key::Control, Key::Alt, Key::Shift, Key::M});
  PressTogether({Key::Control, Key::Alt, Key::G, Key::C, Key::T});

  // In any other build the same chords must leave the money, the generation, the volcano and the
  // hero's place as they were.
  EXPECT_EQ(ThePlayer().Money(), kDevelopmentBuild ? money - 1000 : money);
  EXPECT_EQ(Game().CurrentGeneration(), kDevelopmentBuild ? 2 : 1);
  EXPECT_EQ(Game().GetWorld().IsOpen(volcano.Center()), kDevelopmentBuild);
  EXPECT_EQ(ThePlayer().HostNode() == faraway, kDevelopmentBuild);
}

}  // namespace
}  // namespace bw
