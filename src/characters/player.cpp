/*
 * Adapts the hero's life to the one the player steers: fixed starting values, a home town, a
 * choice when the trait slots are full, and looks inherited from two parents. A new stage is only
 * noted in _pendingLifeStage and entered later by the turn action, so each start or load of a life
 * must bring that field in line with the current stage.
 */
#include "characters/player.h"

#include "characters/controllers/character_controller_human.h"
#include "characters/rig/character_rig.h"
#include "core/saves/references.h"
#include "engine/base/dice.h"
#include "engine/text/localization.h"
#include "loot/equipment.h"
#include "places/towns/town.h"
#include "ui_kit/message_box.h"

namespace bw {
namespace {

// The chance, for each parent, that a colour is passed on unmixed.
constexpr float kPureColorChance = 0.1F;

Color BlendColors(Color first, Color second) {
  // A draw of 0.05 gives the first colour and 0.15 the second; from 0.2 on, a new draw sets the
  // mix.
  const float draw = Dice::Game().Value();
  if (draw < kPureColorChance) return first;
  if (draw < 2 * kPureColorChance) return second;
  return Lerp(first, second, Dice::Game().Value());
}

}  // namespace

void Player::InitializeInternal() {
  Hero::InitializeInternal();
  // Must follow the base class, whose random strength and money are replaced here.
  SetStrength(Template().strength);
  SetMoney(0);
  _pendingLifeStage = LifeStage::Child;
}

Town* Player::HomeTown() const { return _homeTown; }

void Player::SetHomeTown(Town* town) { _homeTown = town; }

CharacterControllerHuman& Player::HumanController() const {
  // The cast is unchecked: the player's controller must be a CharacterControllerHuman.
  return static_cast<CharacterControllerHuman&>(Controller());
}

ActionGrid& Player::GetActionGrid() const { return HumanController().GetActionGrid(); }

Routine Player::DoTraitChoice(EquipmentPtr trait) {
  // When both slots already hold this type, either answer would change nothing, so the question is
  // skipped.
  const bool nothingToGain = Equipment::SameType(trait, Trait1()) && Equipment::SameType(trait, Trait2());
  if (!trait || !trait->IsTrait() || !Trait1() || !Trait2() || nothingToGain) {
    ReceiveLoot(trait);
    co_return;
  }
  // The message holds the trait, so that two choices in a row do not get mixed up.
  MessageBox::Show({.title = trait->GetName(),
                    .message = Localize("Trait Slots Full Message"),
                    .icon = trait->CalloutIcon(),
                    .buttonText = {Trait1()->GetName(), Trait2()->GetName(), Localize("Neither")},
                    .optionSelectedCallback = [this, trait](int option) {
                      // The option is the index of the button text above; 2 is Neither and leaves
                      // both slots alone.
                      if (option == 0) SetTrait1(trait);
                      if (option == 1) SetTrait2(trait);
                    }});
  co_await WaitWhile(MessageBox::IsOpenAndBlocking);
}

RoutineHandle Player::ChooseTraitToReplace(EquipmentPtr trait) {
  return StartRoutine(DoTraitChoice(std::move(trait)));
}

void Player::BlendGenes(const Hero& parent1, const Hero& parent2) {
  const auto eitherParent = [&]() -> const Hero& { return Dice::Game().Chance(0.5F) ? parent1 : parent2; };
  const auto inheritSprite = [this](CharacterRigPart part, const Hero& parent) {
    Rig()->SetPart(part, parent.Rig()->GetPart(part).sprite);
  };
  // A ghost or a spirit has no grown-up face to pass on; the child then keeps its own.
  const auto inheritVariant = [this](CharacterRigPart part, const Hero& parent) {
    if (parent.GetVariantIndex(part) >= 0) SetVariantIndex(part, parent.GetVariantIndex(part));
  };

  // The child's gender must be set before this call. If parent1 does not share it, parent2 is used
  // without a further check.
  const Hero& likeParent = parent1.GetGender() == GetGender() ? parent1 : parent2;
  // Only the index is stored; the sprite appears when the child enters its next stage.
  inheritVariant(CharacterRigPart::Head, likeParent);
  inheritSprite(CharacterRigPart::Eyes_Neutral, likeParent);
  inheritSprite(CharacterRigPart::Mouth_Neutral, likeParent);
  // Each call of eitherParent draws again, so ear and nose can come from different parents.
  inheritSprite(CharacterRigPart::Ear, eitherParent());
  inheritVariant(CharacterRigPart::Nose, eitherParent());
  Rig()->SetSkinColor(BlendColors(parent1.Rig()->SkinColor(), parent2.Rig()->SkinColor()));
  SetHairColor(BlendColors(parent1.HairColor(), parent2.HairColor()));
}

void Player::LoadObjects(BinaryReader& reader, int saveFileVersion) {
  Hero::LoadObjects(reader, saveFileVersion);
  // The pending stage is not saved. One that was still waiting is found again from the age at the
  // next CheckLifeStage.
  _pendingLifeStage = CurrentLifeStage();
}

void Player::SaveConnections(BinaryWriter& writer) const {
  Hero::SaveConnections(writer);
  // Thrown on saving, since LoadConnections would refuse a record without a town.
  if (!_homeTown) throw std::logic_error("The hero has no home town.");
  WriteNode(writer, *_homeTown);
}

void Player::LoadConnections(BinaryReader& reader, int saveFileVersion) {
  Hero::LoadConnections(reader, saveFileVersion);
  _homeTown = dynamic_cast<Town*>(ReadNode(reader));
  BinaryReader::Require(_homeTown != nullptr, "the hero has no home town");
}

}  // namespace bw
