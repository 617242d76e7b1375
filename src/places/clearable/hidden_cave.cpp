/*
 * Uses the renderer's enabled flag as the hidden state, so there is no second field to keep in
 * step. A yearly check reveals the cave and queues its action, which then announces it. When the
 * hero steps on it later, the same action plunders it instead.
 */
#include "places/clearable/hidden_cave.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/binary.h"
#include "loot/loot_factory.h"
#include "loot/stat_bonus.h"
#include "places/events/announce.h"
#include "world/world_area.h"

namespace bw {

bool HiddenCave::Hidden() const { return !Renderer().Enabled(); }

void HiddenCave::SetHidden(bool hidden) { Renderer().SetEnabled(!hidden); }

void HiddenCave::Initialize() {
  ClearableNode::Initialize();
  SetHidden(true);
}

void HiddenCave::DoAction() {
  if (IsTimeToAnnounce()) {
    Announce(*this, SpecialEventType::CaveOfLegend);
  } else {
    RunAction(Plunder());
  }
}

void HiddenCave::OnNewGenerationStarted() { SetLoot(LootFactory::Create(StatBonusType::Money, kHoard)); }

void HiddenCave::SaveObjects(BinaryWriter& writer) const {
  ClearableNode::SaveObjects(writer);
  writer.WriteBool(Hidden());
}

void HiddenCave::LoadObjects(BinaryReader& reader, int saveFileVersion) {
  ClearableNode::LoadObjects(reader, saveFileVersion);
  SetHidden(reader.ReadBool());
}

void HiddenCave::OnCreate() {
  ClearableNode::OnCreate();
  GameManager::Instance().YearChanged.Subscribe(this, &HiddenCave::OnYearChanged);
}

void HiddenCave::OnYearChanged() {
  // Fame of exactly 10000 is enough and 9999 is not. A cave that is already visible is skipped, so
  // it is not queued again each year.
  if (!Hidden() || Cleared() || ThePlayer().Fame() < kFameToAppear || !HostWorldArea()->IsDiscovered())
    return;
  SetHidden(false);
  GameManager::Instance().AddAction(*this);
}

Routine HiddenCave::Plunder() {
  ThePlayer().PlayVictory();
  // Cleared before the loot is awaited, so HasAction is already false during the handover.
  SetCleared(true);
  co_await HandOverLoot();
}

}  // namespace bw
