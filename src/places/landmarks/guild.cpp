/*
 * Gives the guild its letter quest and, once the hero has lifted the letter here, a camera trip to
 * the oracle. OnIdolTaken only queues this place with the game manager; DoAction starts
 * ShowOracle, which checks the situation afresh.
 */
#include "places/landmarks/guild.h"

#include "characters/player.h"
#include "core/camera/cinematic.h"
#include "core/game_manager.h"
#include "engine/text/localization.h"
#include "loot/equipment.h"
#include "places/landmarks/oracle.h"
#include "quests/quest_factory.h"
#include "ui_kit/icon_skin.h"
#include "ui_kit/toaster.h"
#include "world/world_base.h"

namespace bw {
namespace {

constexpr float kFocusTime = 2;

}  // namespace

QuestPtr Guild::CreateQuest() const { return QuestFactory::CreateDeliverLetter(); }

void Guild::OnIdolTaken() {
  if (ThePlayer().HostNode() == this) GameManager::Instance().AddAction(*this, kUrgentPriority);
}

Routine Guild::ShowOracle() {
  GameManager& game = GameManager::Instance();
  auto* oracle = game.GetWorld().FindNode<Oracle>();
  // By the time the action runs, the hero may have left or the letter may lie on a node again or
  // be delivered, and then the camera stays put.
  if (!oracle || ThePlayer().HostNode() != this || !Idol() || Idol()->HostNode()) co_return;

  Cinematic cinematic;
  co_await cinematic.ZoomOut();
  co_await cinematic.FlyTo(oracle->Position());
  game.GetToaster().Show({.title = Localize("Letter"),
                          .description = Localize("Letter Tip"),
                          .icon = IconSkin::GetIcon(IconType::MessageBasic)});
  oracle->HostWorldArea()->Open(oracle->WorldAreaCoords());
  oracle->PlayEffect("FX/QuestDiscoveredFX");
  co_await Seconds(kFocusTime);
  co_await cinematic.End();
}

}  // namespace bw
