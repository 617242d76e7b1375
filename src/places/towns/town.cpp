/*
 * Derives a town's type from the improvements beside it and acts on a change. RefreshTownType
 * takes a census of the neighbours, which sets standing, bonuses and mate slots, then switches
 * type, sprite and tribute and refreshes the mates. The yearly tick finds a new owner for a town
 * long without one, keeps the crown up to date, dismisses expired mates and queues an action while
 * a change of type waits. DoAction handles that change once, and also takes the idols of a hero
 * who stands in the town.
 */
#include "places/towns/town.h"

#include "characters/character_factory.h"
#include "characters/player.h"
#include "core/game_manager.h"
#include "encounters/event_view.h"
#include "engine/base/dice.h"
#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"
#include "loot/callouts/callout_host.h"
#include "loot/equipment.h"
#include "loot/loot_producer.h"
#include "places/events/announce.h"
#include "places/improvements/town_bonus_places.h"
#include "places/improvements/town_improvement.h"
#include "places/towns/town_type.h"
#include "quests/quest.h"
#include "ui_kit/scaler.h"
#include "world/world.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr int kYearsWithoutOwner = 16;
constexpr Vec2 kCalloutSize{50, 50};
constexpr Vec2 kCalloutOffset{0.35F, 0.38F};

}  // namespace

Town::Town(const NodeTemplate& nodeTemplate)
    : Node(nodeTemplate), _calloutIcon(nodeTemplate.data.Get<const Sprite*>("CalloutIcon")) {}

std::vector<Town*> Town::Beside(const Node& node) {
  std::vector<Town*> towns;
  if (!node.HostWorldArea()) return towns;
  for (Node* neighbor : node.HostWorldArea()->GetNeighbors(node)) {
    if (auto* town = dynamic_cast<Town*>(neighbor)) towns.push_back(town);
  }
  return towns;
}

void Town::OnCreate() {
  Node::OnCreate();
  // Rolled once for the town: SpawnHero gives the same colours to each owner born here.
  _colors.skin = CharacterFactory::RandomSkinColor();
  _colors.hair = CharacterFactory::RandomHairColor();
  GameManager::Instance().YearChanged.Subscribe(this, &Town::OnYearChanged);
}

void Town::Initialize() {
  RefreshTownType();
  Node::Initialize();
}

void Town::OnStart() {
  Node::OnStart();
  _mateCountCallout = &GameManager::Instance().WorldCalloutHost().Add(_calloutIcon, "");
  _mateCountCallout->SetFrame(Free(kCalloutSize));
  _mateCountCallout->SetStartSizeZero(false);
  _mateCountCallout->SetOffset(kCalloutOffset);
  _mateCountCallout->StartTracking(Object());
  RefreshMateCountCallout();
}

void Town::OnDestroy() {
  // The callout was added to the world's callout host, so the town has to destroy it itself.
  if (_mateCountCallout) _mateCountCallout->Object().Destroy();
  Node::OnDestroy();
}

Callout* Town::MateCountCallout() const { return _mateCountCallout; }

std::string Town::GetTypeName() const { return _townType ? _townType->GetName() : Node::GetTypeName(); }

void Town::OnYearChanged(int currentYear) {
  // An owner's death in year 100 brings a new one in year 116. The death year starts at the lowest
  // int, so a town that never had an owner gets one at the first tick.
  if (!_owner && currentYear >= _ownerDeathYear + kYearsWithoutOwner) SpawnHero();
  // The second half is for a hero whose fame has dropped below 12000: the kingdom must then turn
  // back into what its improvements make it.
  if (DeservesCrown() || (IsOwnedByPlayer() && IsOfType(kKingdomType))) RefreshTownType();
  DismissExpiredMates(currentYear);
  RefreshMates(/*destroyCurrentMates=*/false);
  if (_townTransformEvent) GameManager::Instance().AddAction(*this);
}

// The owner.

Character* Town::Owner() const { return _owner; }

void Town::SetOwner(Character* owner) {
  if (owner == _owner) return;
  // Otherwise the death of the former owner would drive out the new one.
  if (_owner) _owner->Died.Unsubscribe(this);
  _owner = owner;
  if (owner) owner->Died.Subscribe(this, &Town::OnOwnerDied);
}

bool Town::IsOwnedByPlayer() const { return _owner && _owner->IsPlayer(); }

bool Town::DeservesCrown() const { return IsOwnedByPlayer() && _owner->Fame() >= kKingdomFame; }

void Town::OnOwnerDied() {
  // A town of the player's hero keeps its owner at his death, and no waiting time for a new one
  // begins.
  if (IsOwnedByPlayer()) return;
  _ownerDeathYear = GameManager::Instance().CurrentYear();
  SetOwner(nullptr);
}

void Town::SpawnHero() {
  Hero& hero = CharacterFactory::CreateHero(CharacterType::All, /*randomize=*/true);
  _colors.ApplyTo(hero);
  SetOwner(&hero);
  // The type is dereferenced, so the town must have one before a hero is spawned.
  EquipOwner(hero, *_townType, Producer()->GetLoot(), HostWorldArea()->Difficulty());
  AddCharacter(hero, /*moveCharacter=*/true, /*initialize=*/true);
}

// The type.

void Town::SetHaunted(bool haunted) {
  _haunted = haunted;
  RefreshTownType();
}

const TownType* Town::GetTownType(std::string_view name) {
  const auto found = std::ranges::find(TownType::All(), name, &TownType::name);
  if (found != TownType::All().end()) return &*found;
  Log::Warning("Town type not found at path: Nodes/Town Types/{}", name);
  return nullptr;
}

bool Town::IsOfType(std::string_view name) const { return _townType && _townType->name == name; }

void Town::SetTownType(const TownType* type) {
  // Null, as for an unknown name, leaves the present type in place. The same type again changes
  // nothing, so the town keeps the tribute it has already picked.
  if (!type || type == _townType) return;
  _townType = type;
  Renderer().SetSprite(type->WorldSprite());

  const bool pays = !type->tributes.empty();
  // A type without tributes clears the loot that the former type left in the producer.
  Producer()->SetLoot(pays ? type->CreateTribute(Dice::Game().Pick(type->tributes)) : nullptr);
  Producer()->SetSpawnDelay(pays ? type->spawnDelay : 0);

  GetScaler().Pulse();
  TownTypeChanged.Raise(type);
}

void Town::RefreshTownType() {
  TakeCensus();
  const TownType* type = GetTownType(_standing.typeName);
  const bool special = !TownCensus::IsPlain(_standing.typeName);
  const bool wasSpecial = _townType && !TownCensus::IsPlain(_townType->name);

  // Only a change to a type that is not plain waits for the action. A town's first type is no
  // change, a waiting event survives a refresh that keeps the type, and a return to a plain type
  // drops it.
  _townTransformEvent = special && (_townTransformEvent || (_townType && type != _townType));
  if (type && !type->craftingSet.empty()) CompleteCraftingQuest();
  SetTownType(type);
  // Growth from Village to City keeps the mates. With a special type before or after they are
  // replaced, even when the type stays the same.
  RefreshMates(/*destroyCurrentMates=*/special || wasSpecial);
}

void Town::TakeCensus() {
  _census = {};
  _matingFameBonus = 0;
  _bonusCardFlips = 0;
  for (const Node* neighbor : HostWorldArea() ? HostWorldArea()->GetNeighbors(*this) : std::vector<Node*>{}) {
    const TownImprovement* improvement = neighbor->GetTownImprovement();
    if (!improvement) continue;
    _census.Add(neighbor->Type(), improvement->Culture());
    if (const auto* cathedral = dynamic_cast<const Cathedral*>(neighbor)) {
      _matingFameBonus += cathedral->MatingFameBonus();
    }
    if (const auto* circus = dynamic_cast<const Circus*>(neighbor))
      _bonusCardFlips += circus->BonusCardFlips();
  }
  // Must come before Standing, so that a new cathedral ends the haunting in this same census.
  if (_census.Count(NodeType::Cathedral) > 0) _haunted = false;
  _standing = _census.Standing(_haunted, DeservesCrown());
  _mateCountLimit = _census.MateSlots();
}

void Town::CompleteCraftingQuest() const {
  const auto* world = dynamic_cast<const World*>(&HostWorldArea()->HostWorld());
  if (world && world->CraftATownQuest()) world->CraftATownQuest()->SetComplete(true);
}

// The hero's visits.

void Town::PlayerEnters() {
  Node::PlayerEnters();
  GameManager::Instance().GetEventView().StartEvent(EventType::Town, this);
}

bool Town::HasAction() { return ThePlayer().HasEquipment(EquipmentType::Idol); }

// It is queued for a change of type too, with the hero anywhere.
void Town::DoAction() {
  if (ThePlayer().HostNode() == this) TakeIdols();
  // The flag is cleared whatever the type, so a change is handled once. Only a kingdom is
  // announced; otherwise the action just ends.
  if (std::exchange(_townTransformEvent, false) && IsOfType(kKingdomType)) {
    Announce(*this, SpecialEventType::Kingdom);
  } else {
    ReportActionComplete();
  }
}

void Town::TakeIdols() {
  // The loop ends because RemoveLoot takes each idol from the hero.
  while (const EquipmentPtr idol = ThePlayer().GetEquipment(EquipmentType::Idol)) {
    ThePlayer().RemoveLoot(idol);
    idol->SetHostNode(this);
    if (const QuestPtr quest = idol->GetQuest()) {
      // Each museum beside the town adds the full reward once more: 500 fame becomes 1500 with
      // two. It has to be set before the quest completes.
      quest->SetCurrentFameReward(quest->FameReward() * (_census.Count(NodeType::Museum) + 1));
      quest->SetComplete(true);
    }
  }
}

}  // namespace bw
