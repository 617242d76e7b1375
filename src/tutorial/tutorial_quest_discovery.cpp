/*
 * Opens the area at the ruin's cell, pans the camera to the ruin and puts up a message, all in one
 * coroutine. The message's callback reports completion, not the routine's end, so the two may
 * finish in either order.
 */
#include "tutorial/tutorial_quest_discovery.h"

#include "core/camera/cinematic.h"
#include "engine/text/localization.h"
#include "loot/loot_factory.h"
#include "places/landmarks/ruin.h"
#include "ui_kit/message_box.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr float kLookTime = 3;

}  // namespace

Routine TutorialQuestDiscovery::ShowQuest() {
  WorldArea& area = *Object().Get<WorldArea>();
  const Ruin& ruin = *area.FindNode<Ruin>();
  area.Open(ruin.WorldAreaCoords());

  Cinematic cinematic(Cinematic::Panels::Keep);
  co_await cinematic.PanTo(ruin.Position());
  MessageBox::Show({.title = Localize("Quests"),
                    .message = Localize("QUESTS Message"),
                    .icon = LootFactory::GetIcon(StatBonusType::Fame),
                    .low = true,
                    .closedCallback = [self = Ref(this)] {
                      // The message may outlast this component, so the Ref is tested first.
                      if (self) self->ReportActionComplete();
                    }});
  // The cinematic is a local, so it lives through this wait and ends when the routine does.
  co_await Seconds(kLookTime);
}

}  // namespace bw
