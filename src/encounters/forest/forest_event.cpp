/*
 * Plays the scene in which the hero runs to a chest and is given a forest's loot. StartSequence
 * dresses the stage from its source and keeps that forest in _hostForest, on which OpenChest then
 * relies. The forest is marked as cleared only after the loot has been handed over, and
 * EndSequence comes last.
 */
#include "encounters/forest/forest_event.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "loot/callouts/callout_host.h"
#include "places/clearable/forest.h"
#include "ui_kit/theme.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr Vec2 kChestFoot{110, Letterbox::kGround - 24};
constexpr Vec2 kChestSize{190, 190};
constexpr Vec2 kBeforeChest{-70, Letterbox::kGround};
constexpr float kRunSpeed = 16;

}  // namespace

void ForestEvent::StartSequence(IActionable* source) {
  EventSequence::StartSequence(source);
  // The cast to a reference throws for a source of another type, so _hostForest is not left null.
  _hostForest = &dynamic_cast<Forest&>(*source);
  SetBackgroundSprites(_hostForest->HostWorldArea()->Skin().forestBackground);
  _titleText->SetText(_hostForest->GetName());
  _treasureChest->SetSprite(Sprites::Get("places/locked_chest"));
}

void ForestEvent::OnCreate() {
  EventSequence::OnCreate();
  _titleText = &kit::Ribbon(TopRow(), "", Sized(520, kit::kRibbonHeight));
  _treasureChest =
      &Stage().Props().Add<Image>("TreasureChest", nullptr, Letterbox::Standing(kChestFoot, kChestSize));
}

Routine ForestEvent::OpenChest() {
  co_await RunPlayer(kPlayerStart, kBeforeChest, kRunSpeed);
  ThePlayer().PlayVictory();
  _treasureChest->SetSprite(Sprites::Get("places/locked_chest_cleared"));
  // Without loot the callout is skipped, but the forest is still cleared.
  if (const LootPtr loot = _hostForest->GetLoot()) {
    co_await GameManager::Instance().HudCalloutHost().GiveToPlayer(loot, &_treasureChest->Object());
  }
  _hostForest->SetCleared(true);
  EndSequence();
}

}  // namespace bw
