#pragma once

#include <array>
#include <string>

#include "characters/character_abilities.h"
#include "characters/character_template.h"
#include "core/coords.h"
#include "core/turn/actionable.h"
#include "engine/animation/figure.h"
#include "loot/loot_types.h"
#include "ui_kit/data_binding.h"

namespace bw {

class BinaryReader;
class BinaryWriter;
class CharacterController;
class CharacterControllerAI;
class CharacterRig;
class Node;
class WorldArea;

// The other components that make up a character. The factory builds them first.
struct CharacterParts {
  Figure* renderer = nullptr;
  CharacterRig* rig = nullptr;
  LifespanTracker* life = nullptr;
  CharacterController* controller = nullptr;
};

// Every figure on the map: the hero, mates, monsters, bosses and storms. Its jobs each have a file:
// character.cpp (stats, life and death), character_loot.cpp (slots, rewards and prices), character_moves.cpp
// (walking, combat and flight) and character_record.cpp.
//
// It announces the properties "Name" (std::string), "Fame", "Money", "Strength", "Damage", "Armor",
// "RemainingLife" (int), "Gender", "Life" (LifespanTracker*), "Trait1", "Trait2", "Item1", "Item2" (LootPtr).
class Character : public Component, public IActionable, public IPropertyChangeNotifier {
 public:
  // Trait1, Trait2, Item1, Item2; null for an empty slot.
  using Slots = std::array<EquipmentPtr, 4>;

  Character(const CharacterTemplate& characterTemplate, const CharacterParts& parts);

  // Gives it a name and a life, once. Placing it on a node does so too.
  void Initialize();

  // What it is.
  CharacterType GetCharacterType() const { return _characterType; }
  void SetCharacterType(CharacterType type) { _characterType = type; }
  bool IsPlayer() const { return _characterType == CharacterType::Player; }
  bool IsBoss() const { return BossClass() != BossType::None; }
  BossType BossClass() const { return _template.bossClass; }
  bool IsFodder() const { return _isFodder; }
  void SetIsFodder(bool fodder) { _isFodder = fodder; }
  // The leader among a lair's monsters.
  bool IsLeader() const { return _isLeader; }
  void SetIsLeader(bool leader) { _isLeader = leader; }

  // Stats. None stops at zero.
  const std::string& Name() const { return Object().Name(); }
  void SetName(std::string name);
  int Fame() const { return _fame; }
  void SetFame(int fame) { SetProperty("Fame", _fame, fame); }
  int Money() const { return _money; }
  void SetMoney(int money) { SetProperty("Money", _money, money); }
  int Strength() const { return _strength; }
  void SetStrength(int strength) { SetProperty("Strength", _strength, strength); }
  int Damage() const { return _damage; }
  void SetDamage(int damage) { SetProperty("Damage", _damage, damage); }
  int Armor() const { return _armor; }
  void SetArmor(int armor) { SetProperty("Armor", _armor, armor); }
  Gender GetGender() const { return _gender; }
  void SetGender(Gender gender) { SetProperty("Gender", _gender, gender); }
  // For Lifespan this is the age of death, not the remaining life.
  int GetStat(StatBonusType type) const;
  void AdjustStat(StatBonusType type, int value);
  // Announces every property, for a view that has just been bound.
  void ReportPropertyValues();

  LifespanTracker& Life() const { return *_life; }
  bool Dead() const { return _life->IsOver(); }

  // Equipment. Setting a slot to the type it already holds changes nothing.
  const Slots& GetEquipment() const { return _equipment; }
  const EquipmentPtr& Trait1() const { return _equipment[ToInt(EquipmentSlot::Trait1)]; }
  const EquipmentPtr& Trait2() const { return _equipment[ToInt(EquipmentSlot::Trait2)]; }
  const EquipmentPtr& Item1() const { return _equipment[ToInt(EquipmentSlot::Item1)]; }
  const EquipmentPtr& Item2() const { return _equipment[ToInt(EquipmentSlot::Item2)]; }
  void SetEquipment(EquipmentSlot slot, EquipmentPtr equipment);
  void SetTrait1(EquipmentPtr trait) { SetEquipment(EquipmentSlot::Trait1, std::move(trait)); }
  void SetTrait2(EquipmentPtr trait) { SetEquipment(EquipmentSlot::Trait2, std::move(trait)); }
  void SetItem1(EquipmentPtr item) { SetEquipment(EquipmentSlot::Item1, std::move(item)); }
  void SetItem2(EquipmentPtr item) { SetEquipment(EquipmentSlot::Item2, std::move(item)); }
  EquipmentPtr GetEquipment(EquipmentType type) const;
  bool HasEquipment(EquipmentType type) const { return GetEquipment(type) != nullptr; }
  // Empties slot 0 to 3 and returns what it held.
  EquipmentPtr RemoveEquipment(int index);
  // Puts item 0 or 1 down on the host node.
  void DropItem(int index);
  const CharacterAbilities& Abilities() const { return _abilities; }
  void RefreshAbilities();

  // Rewards and prices. An item that finds no room is put down; a trait that finds none is lost.
  void ReceiveLoot(const LootPtr& loot);
  bool HasLoot(const LootPtr& loot) const;
  // False, and nothing changes, when it cannot pay.
  bool RemoveLoot(const LootPtr& loot);
  // Which of its pair of slots the loot would take; -1 for an item without room.
  int GetAvailableLootIndex(const LootPtr& loot) const;

  // As a mate.
  const LootPtr& MateRequirement() const { return _mateRequirement; }
  void SetMateRequirement(LootPtr requirement) { _mateRequirement = std::move(requirement); }
  // The requirement less the suitor's discount.
  LootPtr GetMateRequirement(const Character* potentialMate) const;
  int MateStartYear() const { return _mateStartYear; }
  void SetMateStartYear(int year) { _mateStartYear = year; }
  int MateDifficulty() const { return _mateDifficulty; }
  void SetMateDifficulty(int difficulty) { _mateDifficulty = difficulty; }
  int MatingBonusAmount() const;
  // Already localised.
  std::string MateDifficultyLevelName() const;

  // On the map. Setting the host node does not change the position.
  Node* HostNode() const;
  void SetHostNode(Node* node);
  WorldArea* HostWorldArea() const;
  // Needs a host node.
  Coords WorldAreaCoords() const;
  Vec2 Position() const { return Object().Position(); }
  CharacterController& Controller() const { return *_controller; }
  // Null for the player's hero.
  CharacterControllerAI* ControllerAI() const;
  // Goes to the controller's target node: by a short walk where that can be seen, otherwise at once.
  void Move();

  // Its turn action is the combat with the hero, and the flights that follow from it.
  bool HasAction() override { return !Dead(); }
  void DoAction() override;
  // A robot's blow at the improvement it stands on.
  void TryDamageNode();

  // Looks.
  Figure& Renderer() const { return *_renderer; }
  // Bosses and storms have none.
  CharacterRig* Rig() const { return _rig; }
  int SortingOrder() const { return _renderer->SortingOrder(); }
  void SetSortingOrder(int order) { _renderer->SetSortingOrder(order); }
  // The scale at which an encounter shows it.
  Vec2 EventScale() const { return _template.eventScale; }
  // These need a rig.
  virtual Color HairColor() const;
  virtual void SetHairColor(Color color);
  bool FacingLeft() const { return _renderer->Object().Scale().x > 0; }
  void SetFacingLeft(bool left) {
    if (left != FacingLeft()) _renderer->Object().SetScale(_renderer->Object().Scale() * Vec2(-1, 1));
  }
  bool Moving() const { return _renderer->GetBool("Moving"); }
  void SetMoving(bool moving) { _renderer->SetBool("Moving", moving); }
  void PlayVictory() { _renderer->SetTrigger("Victory"); }
  void PlayAttack() { _renderer->SetTrigger("Attack_front"); }
  void PlayRecoil() { _renderer->SetTrigger("Recoil"); }
  // Dresses fodder for the holiday, or in its own look again.
  void CheckHolidayRig();
  // A new child of `parent` with this character's look and no logic: opaque, blinking as it does, facing
  // left, one unit to a cell. The caller scales it, and destroys it.
  SceneObject& CreatePreviewObject(SceneObject& parent) const;

  virtual void SaveObjects(BinaryWriter& writer) const;
  virtual void LoadObjects(BinaryReader& reader, int saveFileVersion);
  virtual void SaveConnections(BinaryWriter& writer) const;
  virtual void LoadConnections(BinaryReader& reader, int saveFileVersion);

  Event<const StatBonusPtr&> StatBonusReceived;
  Event<Character*> MoveStarted;
  Event<Character*> MoveComplete;
  Event<Character*> Died;

 protected:
  const CharacterTemplate& Template() const { return _template; }
  // The life of the improvement that it stands on, if there is one.
  LifespanTracker* HostImprovementLife() const;

  virtual void InitializeInternal();
  virtual void OnRemainingLifeChanged(int remainingLife);
  virtual void Die();

  void OnCreate() override;
  void OnStart() override;

 private:
  template <typename T>
  void SetProperty(std::string_view name, T& field, T value) {
    if (field == value) return;
    field = value;
    PropertyChanged.Raise(name, value);
  }
  void ReportSlot(EquipmentSlot slot);
  void ShowSlot(EquipmentSlot slot);
  void ReceiveTrait(const EquipmentPtr& trait);
  void ReceiveItem(const EquipmentPtr& item);

  void WatchLife();
  void OnLifespanReached();
  Routine PlayDeath();

  static Routine Walk(Ref<Character> self, Vec2 destination);
  void ArriveAt(Node* target);
  bool MustFlee() const;
  void OnCombatEventActiveChanged(bool active);
  void FleeComplete();

  void LoadRig(BinaryReader& reader, int saveFileVersion);
  void BecomeRobot();

  const CharacterTemplate& _template;
  Figure* _renderer;
  CharacterRig* _rig;
  LifespanTracker* _life;
  CharacterController* _controller;

  CharacterType _characterType;
  int _ownNodeDamage;
  bool _isFodder = false;
  bool _isLeader = false;
  bool _initialized = false;

  int _fame = 0;
  int _money = 0;
  int _strength;
  int _damage;
  int _armor = 0;
  Gender _gender = Gender::Male;
  Slots _equipment;
  CharacterAbilities _abilities;

  LootPtr _mateRequirement;
  int _mateStartYear = 0;
  int _mateDifficulty = 0;

  Ref<Node> _hostNode;
  RoutineHandle _walk;
  Subscription _combatWatch;
  int _fleeingCount = 0;
};

}  // namespace bw
