/*
 * Switches a volcano between active and dormant by one stored year. When YearChanged reaches it, a
 * dormant volcano goes active, while an active one erupts: it turns dormant, opens its own cell
 * and its neighbors and floods those that are free. Smoke shows only in the dormant state, which
 * is the cleared one.
 */
#include "places/landmarks/volcano.h"

#include "core/game_manager.h"
#include "engine/base/dice.h"
#include "engine/render/particle_system.h"
#include "engine/storage/binary.h"
#include "places/events/announce.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr int kMinActiveYears = 50;
constexpr int kMaxActiveYears = 189;
constexpr int kMinDormantYears = 20;
constexpr int kMaxDormantYears = 30;

}  // namespace

// Both count on from the last change that was due, not from this year.
void Volcano::GoActive() {
  SetCleared(false);
  // If the change was due in year 240 and the draw is 60, the eruption is due in 300.
  _eruptionYear += Dice::Game().Between(kMinActiveYears, kMaxActiveYears);
  RefreshSmoke();
}

void Volcano::GoDormant() {
  SetCleared(true);
  _eruptionYear += Dice::Game().Between(kMinDormantYears, kMaxDormantYears);
  RefreshSmoke();
}

void Volcano::SetSortingOrder(int order) {
  ClearableNode::SetSortingOrder(order);
  _smoke->SetSortingOrder(order + 1);
}

void Volcano::DoAction() {
  if (IsTimeToAnnounce()) {
    Announce(*this, SpecialEventType::Eruption);
  } else {
    GoDormant();
    ReportActionComplete();
  }
}

void Volcano::SaveObjects(BinaryWriter& writer) const {
  ClearableNode::SaveObjects(writer);
  writer.WriteInt16(_eruptionYear);
}

void Volcano::LoadObjects(BinaryReader& reader, int saveFileVersion) {
  ClearableNode::LoadObjects(reader, saveFileVersion);
  _eruptionYear = reader.ReadInt16();
  RefreshSmoke();
}

void Volcano::OnCreate() {
  ClearableNode::OnCreate();
  _smoke = &SpawnEffect("FX/VolcanoSmoke", Object());
  GameManager::Instance().YearChanged.Subscribe(this, &Volcano::OnYearChanged);
  // The smoke must exist by now, because GoActive refreshes it. Counting from 0, the first
  // eruption falls between years 50 and 189.
  GoActive();
}

void Volcano::RefreshSmoke() { _smoke->Object().SetActive(Cleared()); }

void Volcano::OnYearChanged(int year) {
  // One event makes at most one change, even if the new year it sets has passed too.
  if (year < _eruptionYear) return;
  if (Cleared()) {
    GoActive();
  } else {
    Erupt();
  }
}

void Volcano::Erupt() {
  GoDormant();
  WorldArea& area = *HostWorldArea();
  area.Open(WorldAreaCoords());
  for (const Direction side : DirectionHelper::SideDirections) {
    const Coords cell = WorldAreaCoords() + side;
    if (!area.InRange(cell)) continue;
    const Node* neighbor = area.GetNodeAt(cell);
    // Nothing that blocks the way may stand before a border path, or a hero could be shut in.
    const bool open = !neighbor || neighbor->Type() == NodeType::Empty;
    if (open && !area.FacesBorderPath(cell)) area.PlaceNode(NodeType::Water, cell, /*initialize=*/true);
    // Side cells within the area are opened whether or not they were flooded.
    area.Open(cell);
  }
  if (GameManager::Instance().PlayerHostWorldArea() == &area) GameManager::Instance().AddAction(*this);
}

}  // namespace bw
