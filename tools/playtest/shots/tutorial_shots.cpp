#include <set>

#include "core/game_manager.h"
#include "encounters/event_view.h"
#include "playtest/bot/tutorial_player.h"
#include "playtest/shots/studio.h"
#include "ui_kit/message_box.h"

namespace bw {
namespace {

// One picture for each message, and for each stage of an encounter; none of the walks in between.
const ShotSeries kTutorial("tutorial", [](Studio& studio) {
  studio.StartTutorial();
  TutorialPlayer player(studio);
  std::set<std::string> seen;
  while (player.AwaitTurn()) {
    const bool reading = MessageBox::IsOpenAndBlocking() || MessageBox::IsOpenAndPassive();
    const bool inEncounter = GameManager::Instance().GetEventView().GetCurrentSequence() != nullptr;
    const std::string sight = MessageBox::Current().title + (reading ? "" : " closed");
    if ((reading || inEncounter) && seen.insert(sight).second)
      studio.Shoot(fmt::format("{:02}", seen.size()));
    player.Act();
  }
  studio.Wait(1.5F);
  studio.Shoot("complete");
});

}  // namespace
}  // namespace bw
