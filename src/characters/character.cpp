/*
 * Carries a character from its first setup to its death. Initialize gives it a life and a name and
 * then listens to the lifespan tracker, whose events drive the rest: a change of the remaining
 * life is announced as properties, and the end of the lifespan leads to Die. Die tells the
 * listeners, fades the figure and leaves the removal of the body to a routine of the GameManager.
 * Stat changes go through AdjustStat to the setters, which announce real changes only.
 */
#include "characters/character.h"

#include "characters/character_factory.h"
#include "characters/controllers/character_controller.h"
#include "characters/name_factory.h"
#include "characters/rig/character_rig.h"
#include "core/game_manager.h"
#include "core/holiday.h"
#include "engine/base/dice.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "loot/equipment.h"
#include "world/world_area.h"

namespace bw {
namespace {

// From this age on the hero's life can no longer be lengthened.
constexpr int kLastAgeOfGain = 150;
constexpr float kDeathFadeTime = 1;

// Whoever saw the death may still look at the body until the year is over.
Routine RemoveBody(Ref<Character> character, RoutineHandle fade) {
  co_await fade;
  // The character may have been destroyed during the fade, so the reference is tested before use.
  // The hero's body is not removed here.
  if (!character || character->IsPlayer()) co_return;
  GameManager::Instance().YearChanged.Once(character.Get(), [character] { character->Object().Destroy(); });
}

}  // namespace

// The template is kept by reference and must outlive the character. The initialisers after it read
// _template, which works because that member is declared first; _ownNodeDamage must likewise stay
// ahead of _abilities.
Character::Character(const CharacterTemplate& characterTemplate, const CharacterParts& parts)
    : _template(characterTemplate),
      _renderer(parts.renderer),
      _rig(parts.rig),
      _life(parts.life),
      _controller(parts.controller),
      _characterType(_template.type),
      _ownNodeDamage(_template.nodeDamageValue),
      _strength(_template.strength),
      _damage(_template.damage),
      _abilities{.NodeDamageValue = _ownNodeDamage} {}

void Character::OnCreate() { SetFacingLeft(Dice::Game().Chance(0.5F)); }

void Character::OnStart() { ReportPropertyValues(); }

void Character::Initialize() {
  if (_initialized) return;
  InitializeInternal();
  WatchLife();
}

void Character::InitializeInternal() {
  // This comes before WatchLife subscribes, so the starting values raise no property here; views
  // get them from ReportPropertyValues.
  _life->Initialize(_template.life.initialLifeSpan, _template.life.initialAge);
  if (IsBoss()) {
    if (const WorldArea* area = HostWorldArea()) {
      // A boss with strength 10 and 4 per difficulty has 10 + 4 * 2 = 18 in an area of difficulty
      // 3, and plain 10 at difficulty 1. Without a host area it keeps the template's value, so it
      // should stand on its node before this runs.
      _strength += _template.strengthPerDifficulty * (area->Difficulty() - 1);
    }
    SetName(NameFactory::GenerateName(NameType::BOSSMONSTER));
  } else {
    SetName(NameFactory::GenerateFirstName(_gender));
    CheckHolidayRig();
  }
  _controller->Initialize();
}

void Character::WatchLife() {
  // Tests and sets the flag in one step, so the life is never subscribed to twice.
  if (std::exchange(_initialized, true)) return;
  _life->RemainingLifeChanged.Subscribe(this, &Character::OnRemainingLifeChanged);
  _life->LifespanReached.Once(this, &Character::OnLifespanReached);
}

void Character::SetName(std::string name) {
  if (name == Name()) return;
  Object().SetName(std::move(name));
  // `name` has been moved from by now, so the new value is read back from the object.
  PropertyChanged.Raise("Name", Name());
}

int Character::GetStat(StatBonusType type) const {
  switch (type) {
    case StatBonusType::Fame: return _fame;
    case StatBonusType::Lifespan: return _life->Lifespan();
    case StatBonusType::Strength: return _strength;
    case StatBonusType::Damage: return _damage;
    case StatBonusType::Money: return _money;
    case StatBonusType::Armor: return _armor;
    default: return 0;
  }
}

void Character::AdjustStat(StatBonusType type, int value) {
  // Only a gain is refused: a hero aged 150 gets nothing from +5, but -5 still shortens the life.
  if (type == StatBonusType::Lifespan && value > 0 && IsPlayer() && _life->Age() >= kLastAgeOfGain) {
    Log::Info("no life gain {}", _life->Age());
    return;
  }
  // A sum beyond the range of int stops at its limit instead of overflowing.
  const int sum = SaturatingAdd(GetStat(type), value);
  switch (type) {
    case StatBonusType::Fame: return SetFame(sum);
    case StatBonusType::Lifespan: return _life->SetLifespan(sum);
    case StatBonusType::Strength: return SetStrength(sum);
    case StatBonusType::Damage: return SetDamage(sum);
    case StatBonusType::Money: return SetMoney(sum);
    case StatBonusType::Armor: return SetArmor(sum);
    default: return;
  }
}

void Character::ReportPropertyValues() {
  PropertyChanged.Raise("Name", Name());
  PropertyChanged.Raise("Fame", _fame);
  PropertyChanged.Raise("Money", _money);
  PropertyChanged.Raise("Strength", _strength);
  PropertyChanged.Raise("Damage", _damage);
  PropertyChanged.Raise("Armor", _armor);
  PropertyChanged.Raise("Gender", _gender);
  // The qualified call skips overrides, so a report only announces the life and sets off no
  // reaction of a subclass.
  Character::OnRemainingLifeChanged(_life->RemainingLife());
  for (const EquipmentSlot slot : kEnumValues<EquipmentSlot>) ReportSlot(slot);
}

void Character::ReportSlot(EquipmentSlot slot) {
  // Listeners are promised a LootPtr, so the EquipmentPtr is converted before it is sent.
  PropertyChanged.Raise(EnumName(slot), LootPtr(_equipment[ToInt(slot)]));
}

void Character::OnRemainingLifeChanged(int remainingLife) {
  PropertyChanged.Raise("Life", _life);
  PropertyChanged.Raise("RemainingLife", remainingLife);
}

void Character::OnLifespanReached() {
  Log::Info("Character lifespan reached: {}", ToString());
  Die();
}

void Character::Die() {
  _renderer->Freeze();
  if (_rig) _rig->SetEnabled(false);
  Died.Raise(this);
  // A listener of Died may have destroyed the character already. The fade runs on the character,
  // but the removal runs on the manager.
  if (!IsDestroyed()) GameManager::Instance().StartRoutine(RemoveBody(this, StartRoutine(PlayDeath())));
}

Routine Character::PlayDeath() {
  return Tween(kDeathFadeTime, [this](float t) { _renderer->SetAlpha(1 - t); });
}

Color Character::HairColor() const { return _rig->HairColor(); }

void Character::SetHairColor(Color color) { _rig->SetHairColor(color); }

void Character::CheckHolidayRig() {
  if (!_isFodder || _characterType == CharacterType::Lava_Golem || _characterType == CharacterType::Robot)
    return;
  const bool halloween = HolidayHelper::CurrentHoliday() == Holiday::Halloween;
  // Only the look changes, and _characterType stays. That is how a later call outside Halloween
  // finds the way back to the fodder's own look.
  const CharacterType look = halloween ? CharacterType::Ghost_Pirate : _characterType;
  if (_rig->SpritesMatchType(look)) return;

  // A whole character is made just to lend its rig, so its strength of 1 plays no part. It still
  // draws from the game's dice.
  Character& model = CharacterFactory::CreateFodder(look, 1);
  _rig->CopyRig(*model.Rig());
  model.Object().Destroy();
  // The model wore none of this character's equipment, so every slot is shown again on the copied
  // rig.
  for (const EquipmentSlot slot : kEnumValues<EquipmentSlot>) ShowSlot(slot);
}

SceneObject& Character::CreatePreviewObject(SceneObject& parent) const {
  return Scene::Build(parent, "Preview", [this](SceneObject& object) {
    auto& figure = object.Add<Figure>(_renderer->Name());
    if (!_rig) return;
    auto& rig = object.Add<CharacterRig>(figure);
    rig.CopyRig(*_rig);
    rig.SetBlinkingOn(_rig->BlinkingOn());
  });
}

}  // namespace bw
