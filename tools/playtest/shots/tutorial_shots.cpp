#include "playtest/bot/tutorial_player.h"
#include "playtest/shots/studio.h"

namespace bw {
namespace {

// One picture for each thing that the player does.
const ShotSeries kTutorial("tutorial", [](Studio& studio) {
  studio.StartTutorial();
  TutorialPlayer player(studio);
  for (int step = 1; player.AwaitTurn(); ++step) {
    studio.Shoot(fmt::format("{:02}", step));
    player.Act();
  }
  studio.Wait(1.5F);
  studio.Shoot("complete");
});

}  // namespace
}  // namespace bw
