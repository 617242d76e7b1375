/*
 * Runs a monster den through a cycle of spawning, being cleared and waking. Each YearChanged event
 * calls CheckSpawn, which may wake the lair and then spawns a leader or, while one lives, fodder.
 * The leader's Died event clears the lair, opens it for entry and stamps the year from which its
 * sleep is counted. Years and strength are saved as objects, the links to partner and leader as
 * connections.
 */
#include "places/landmarks/lair.h"

#include <algorithm>

#include "characters/character.h"
#include "core/game_manager.h"
#include "core/saves/references.h"
#include "engine/base/log.h"
#include "engine/text/localization.h"
#include "places/clearable/node_cleared_handler.h"
#include "places/travel/linked_place.h"
#include "quests/quest.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr int kYearsAsleep = 100;
constexpr int kYearsPerStrengthStep = 100;

// Difficulty 1 gives 1, and each further step adds 5: 6 at difficulty 2, 11 at 3.
constexpr int BaseStrengthAt(int difficulty) { return 5 * difficulty - 4; }

}  // namespace

Lair::Lair(const NodeTemplate& nodeTemplate)
    : Node(nodeTemplate), _spawnDelay(nodeTemplate.data.Get<int>("SpawnDelay")) {
  for (const Data& table : nodeTemplate.data["Broods"].Items()) _broods.emplace_back(table);
}

Character* Lair::Leader() const { return _leader; }

void Lair::CheckSpawn(int currentYear, bool bypassAndReset) {
  if (bypassAndReset) Log::Info("Bypassing and resetting lair!");
  // The comparison is strict: a lair cleared in year 250 still sleeps in 350 and wakes in 351.
  const bool wakes = bypassAndReset || (Cleared() && currentYear - _yearCleared > kYearsAsleep);
  if (wakes) Wake();
  // Waking spawns at once where the quest needs a leader to slay, or where the lair is turned over.
  const bool forced = bypassAndReset || (wakes && GetQuest());
  if (Cleared() || (!forced && currentYear < _nextSpawnYear)) return;

  _nextSpawnYear = currentYear + _spawnDelay;
  // The division drops the remainder, so strength grows once a century. With base 6 and difficulty
  // 2, year 250 gives 6 + 3 * 2 = 12.
  Spawn(_baseStrength + (HostWorldArea()->Difficulty() + 1) * (currentYear / kYearsPerStrengthStep));
}

void Lair::AddToBaseStrength(int value) { _baseStrength += value; }

void Lair::ChangeFodderType(CharacterType type) {
  _fodderType = type;
  // This also ends the subscription to the old leader, whose later death then no longer clears the
  // lair.
  SetLeader(nullptr);
}

void Lair::Initialize() {
  Node::Initialize();
  ClearedHandler()->Initialize();
  _fodderType = HostWorldArea()->Skin().fodderType;
  _baseStrength = BaseStrengthAt(HostWorldArea()->Difficulty());
  _nextSpawnYear = GameManager::Instance().CurrentYear() + 1;
}

std::string Lair::GetName() const {
  return Localize("Name Type Template", Localize(fmt::format("Lair/{}", _fodderType)), GetTypeName());
}

void Lair::PlayerEnters() {
  Node::PlayerEnters();
  if (_connectedLair) TravelTo(*_connectedLair);
}

void Lair::SaveObjects(BinaryWriter& writer) const {
  Node::SaveObjects(writer);
  writer.WriteInt16(_nextSpawnYear);
  writer.WriteInt16(_yearCleared);
  writer.WriteEnum(_fodderType);
  writer.WriteInt16(_baseStrength);
}

void Lair::LoadObjects(BinaryReader& reader, int saveFileVersion) {
  Node::LoadObjects(reader, saveFileVersion);
  _nextSpawnYear = reader.ReadInt16();
  _yearCleared = reader.ReadInt16();
  _fodderType = reader.ReadEnum<CharacterType>();
  // Spawn does nothing when the type has no brood in the template, so such a record is refused
  // here.
  BinaryReader::Require(CurrentBrood() != nullptr, "a lair holds no kind of monster");
  _baseStrength = reader.ReadInt16();
  SetEnterable(Cleared());
}

void Lair::SaveConnections(BinaryWriter& writer) const {
  Node::SaveConnections(writer);
  // The record has no way to say "none", so a lair without a partner names itself.
  WriteNode(writer, _connectedLair ? *_connectedLair : *this);
  WriteOptionalCharacter(writer, _leader);
}

void Lair::LoadConnections(BinaryReader& reader, int saveFileVersion) {
  Node::LoadConnections(reader, saveFileVersion);
  auto* partner = dynamic_cast<Lair*>(ReadNode(reader));
  // A lair that names itself has no partner, and the cast turns a node of another class into none
  // as well.
  _connectedLair = partner == this ? nullptr : partner;
  // Going through SetLeader renews the Died subscription, without which the loaded leader's death
  // would not clear the lair.
  SetLeader(ReadOptionalCharacter(reader));
}

void Lair::OnCreate() {
  Node::OnCreate();
  GameManager::Instance().YearChanged.Subscribe(this, [this](int year) { CheckSpawn(year, false); });
}

bool Lair::Cleared() const { return ClearedHandler()->Cleared(); }

void Lair::SetCleared(bool cleared) {
  ClearedHandler()->SetCleared(cleared);
  SetEnterable(cleared);
}

const Brood* Lair::CurrentBrood() const {
  const auto found = std::ranges::find(_broods, _fodderType, &Brood::Type);
  return found == _broods.end() ? nullptr : &*found;
}

void Lair::Wake() {
  SetCleared(false);
  if (const QuestPtr& quest = GetQuest()) {
    quest->SetComplete(false);
    quest->SetCurrentFameReward(quest->FameReward());
  }
}

// Makes a leader or fodder in one call, not both. At the area's fodder limit nothing appears,
// though CheckSpawn has already moved the next spawn year on.
void Lair::Spawn(int strength) {
  const Brood* brood = CurrentBrood();
  if (!brood) return;
  if (!_leader) {
    SetLeader(&brood->SpawnLeader(*this, strength));
  } else if (HostWorldArea()->FodderCount() < HostWorldArea()->MaxFodder()) {
    brood->SpawnFodder(*this, strength);
  }
}

// Every change of _leader passes through here, so that only the present leader's death is heard.
// Null is allowed.
void Lair::SetLeader(Character* leader) {
  if (_leader) _leader->Died.Unsubscribe(this);
  _leader = leader;
  if (_leader) _leader->Died.Subscribe(this, &Lair::OnLeaderDied);
}

void Lair::OnLeaderDied() {
  SetLeader(nullptr);
  if (Cleared()) return;
  SetCleared(true);
  _yearCleared = GameManager::Instance().CurrentYear();
  // A pair that is cleared wakes together.
  if (_connectedLair && _connectedLair->Cleared()) _connectedLair->_yearCleared = _yearCleared;
}

}  // namespace bw
