/*
 * Gives a human random starting values, moves it through its life stages and keeps its look in
 * step with them. A change in the remaining life leads through CheckLifeStage to
 * SetCurrentLifeStage, which a subclass may override to delay the change; EnterLifeStage then does
 * the actual switch. The stage, the variants and the hair colour are the stored state, and the rig
 * is refreshed from them.
 */
#include "characters/hero.h"

#include "characters/rig/character_rig.h"
#include "characters/rig/character_skin.h"
#include "engine/base/dice.h"
#include "engine/render/particle_system.h"
#include "engine/storage/binary.h"
#include "loot/loot_factory.h"
#include "world/nodes/node.h"

namespace bw {
namespace {

constexpr int kMinStrength = 1;
constexpr int kMaxStrength = 6;
constexpr int kMinMoney = 200;
constexpr int kMaxMoney = 2999;

constexpr float kGravestoneShare = 0.25F;
constexpr float kMinGravestoneMoney = 200;

constexpr Color kElderlyHairColor = Color::Hex(0xb1b1b1);
constexpr Color kSageHairColor = Color::Hex(0xeeeeee);

constexpr Vec2 kEffectOffset{0, -0.5F};
constexpr int kEffectSortingOffset = 100;
constexpr float kEffectTime = 1;

// In the order of the record.
constexpr std::array kVariantParts{CharacterRigPart::Head, CharacterRigPart::Facial_Hair,
                                   CharacterRigPart::Nose, CharacterRigPart::Hair};

// The slot is the index into _variantIndices and into the saved record: Nose gives 2, while Ear
// gives nothing.
std::optional<std::size_t> VariantSlot(CharacterRigPart part) {
  const auto found = std::ranges::find(kVariantParts, part);
  if (found == kVariantParts.end()) return std::nullopt;
  return found - kVariantParts.begin();
}

}  // namespace

void Hero::InitializeInternal() {
  Character::InitializeInternal();
  SetStrength(Dice::Game().Between(kMinStrength, kMaxStrength));
  SetDamage(Template().damage);
  SetArmor(0);
  SetFame(0);
  SetMoney(Dice::Game().Between(kMinMoney, kMaxMoney));
  // The ages are fixed here from the life as it stands now. A life lengthened later does not move
  // them, which is how a hero can get to the last stage.
  _lifeStageAges = PlanLifeStages(Life().Age(), Life().RemainingLife());
  EnterLifeStage(LifeStage::Child);
}

void Hero::OnRemainingLifeChanged(int remainingLife) {
  Character::OnRemainingLifeChanged(remainingLife);
  // Asked after the base class has handled the change, so a hero that is dead by then enters no
  // new stage.
  if (!Dead()) CheckLifeStage();
}

void Hero::CheckLifeStage() { SetCurrentLifeStage(LifeStageAt(Life().Age(), _lifeStageAges)); }

void Hero::SetCurrentLifeStage(LifeStage stage) {
  if (stage == _currentLifeStage) return;
  AdjustStat(StatBonusType::Strength, EnterLifeStage(stage));
  PlayEffect();
}

int Hero::EnterLifeStage(LifeStage stage) {
  const LifeStage previous = std::exchange(_currentLifeStage, stage);
  RefreshLifeStageAppearance();
  // The difference, not the full value, because the strength of the previous stage is already in
  // the stat: Adult to Midlife gives 20 - 10 = 10, and Midlife to Elderly gives -10. The caller
  // must apply it.
  return LifeStageStrength(stage) - LifeStageStrength(previous);
}

void Hero::SetHairColor(Color color) {
  if (color == _hairColor) return;
  _hairColor = color;
  RefreshHairColor();
}

int Hero::GetVariantIndex(CharacterRigPart part) const {
  const auto slot = VariantSlot(part);
  return slot ? _variantIndices[*slot] : 0;
}

void Hero::SetVariantIndex(CharacterRigPart part, int index) {
  if (const auto slot = VariantSlot(part)) _variantIndices[*slot] = index;
}

void Hero::CopyLikeness(const Hero& source) {
  Rig()->CopyRig(*source.Rig());
  SetGender(source.GetGender());
  SetStrength(source.Strength());
  // Set directly and not through EnterLifeStage: the strength copied above needs no further
  // change.
  _currentLifeStage = source._currentLifeStage;
  _hairColor = source._hairColor;
  _variantIndices = source._variantIndices;
}

void Hero::RefreshLifeStageAppearance() {
  // A child keeps the look it was born with.
  if (_currentLifeStage != LifeStage::Child) {
    for (const CharacterRigPart part : kVariantParts) {
      const int index = GetVariantIndex(part);
      const Sprite* sprite = CharacterSkin::FindLifeStageSprite(part, GetGender(), _currentLifeStage, index);
      // Without a sprite for this stage and variant, the part stays as it is.
      if (sprite) Rig()->SetPart(part, sprite);
    }
  }
  RefreshHairColor();
}

void Hero::RefreshHairColor() {
  Color color = _hairColor;
  // Golden equipment keeps the hair from turning grey. The grey goes to the rig alone; _hairColor
  // stays untouched, so children can still inherit it.
  if (!HasEquipment(EquipmentType::Golden)) {
    if (_currentLifeStage == LifeStage::Elderly) color = kElderlyHairColor;
    if (_currentLifeStage == LifeStage::Sage) color = kSageHairColor;
  }
  Rig()->SetHairColor(color);
}

void Hero::PlayEffect() {
  if (!IsActive()) return;
  ParticleSystem& effect = SpawnEffect("FX/LevelUpParticleFX", Object());
  effect.SetSortingOrder(SortingOrder() + kEffectSortingOffset);
  effect.Object().SetLocalPosition(kEffectOffset);
  effect.Object().DestroyAfter(kEffectTime);
}

void Hero::Die() {
  if (Node* node = HostNode()) {
    // A quarter of the money, but at least 200: 2000 leaves 500, while 400 would give 100 and so
    // leaves 200.
    const float money = std::max(static_cast<float>(Money()) * kGravestoneShare, kMinGravestoneMoney);
    const LootPackPtr gravestone = LootFactory::Create(LootPackType::Gravestone);
    gravestone->GetLoot() = {LootFactory::Create(StatBonusType::Money, static_cast<int>(money))};
    node->AddLoot(gravestone);
  }
  Character::Die();
}

void Hero::SaveObjects(BinaryWriter& writer) const {
  Character::SaveObjects(writer);
  writer.WriteEnum(_currentLifeStage);
  for (const int age : _lifeStageAges) writer.WriteUInt8(age);
  writer.WriteColor(_hairColor.To32());
  // Signed, because -1 stands for no variant. LoadObjects must read the same fields in the same
  // order.
  for (const int index : _variantIndices) writer.WriteInt8(index);
}

void Hero::LoadObjects(BinaryReader& reader, int saveFileVersion) {
  Character::LoadObjects(reader, saveFileVersion);
  // Assigned directly, so that a load neither adds strength nor plays the effect.
  _currentLifeStage = reader.ReadEnum<LifeStage>();
  for (int& age : _lifeStageAges) age = reader.ReadUInt8();
  _hairColor = Color::From(reader.ReadColor());
  for (int& index : _variantIndices) index = reader.ReadInt8();
  RefreshLifeStageAppearance();
}

}  // namespace bw
