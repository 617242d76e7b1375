/*
 * Saves and restores characters as part of their node. ReadCharacter turns the stored type code
 * into a character from the factory, the area or the one hero, puts it on its node and lets
 * LoadObjects fill it in. The fields have no tags, so writer and reader must keep the same order
 * and widths. Links to nodes go in a second pair, SaveConnections and LoadConnections, which
 * relies on the equipment and controllers that LoadObjects has already set up.
 */
#include "characters/character_record.h"

#include "characters/character_factory.h"
#include "characters/controllers/robot_controller.h"
#include "characters/player.h"
#include "characters/rig/character_rig.h"
#include "core/game_manager.h"
#include "core/saves/save_version.h"
#include "engine/base/log.h"
#include "engine/storage/binary.h"
#include "loot/loot_factory.h"
#include "world/world_area.h"

namespace bw {
namespace {

CharacterType ReadLegacyType(BinaryReader& reader, const WorldArea& area) {
  // The position in this list is the old code: 0 is the area's own fodder, 1 the hero, 3 a boss.
  // Code 5 is already past the end and is refused, so the order must not change.
  const std::array types{area.Skin().fodderType, CharacterType::Player, CharacterType::All,
                         CharacterType::Boss, CharacterType::Thunderstorm};
  const int code = reader.ReadUInt8();
  if (code < std::ssize(types)) return types[code];
  Log::Warning("Loaded characterType is invalid: {}", code);
  throw CorruptData("a character is of an unknown type");
}

CharacterType ReadType(BinaryReader& reader) {
  const int code = reader.ReadUInt8();
  // The code is the enum's own value, so moving a CharacterType would change the meaning of
  // existing saves.
  if (code < kEnumCount<CharacterType>) return static_cast<CharacterType>(code);
  Log::Warning("Loaded character type is invalid: {}", code);
  throw CorruptData("a character is of an unknown type");
}

// The record then overwrites whatever the factory drew.
Character& CreateCharacter(CharacterType type, WorldArea& area) {
  switch (type) {
    case CharacterType::All:
    case CharacterType::SpiritMate:
      return CharacterFactory::CreateHero(CharacterType::All, /*randomize=*/true);
    case CharacterType::Thunderstorm: return CharacterFactory::CreateThunderstorm();
    case CharacterType::Player:
      // There is a single hero object, so a host node at this point means that the save has
      // already placed him once.
      BinaryReader::Require(!ThePlayer().HostNode(), "the hero stands in two places");
      return ThePlayer();
    case CharacterType::Boss: return area.CreateBoss();
    default: return CharacterFactory::CreateFodder(type, 1);
  }
}

}  // namespace

void WriteCharacter(BinaryWriter& writer, const Character& character) {
  writer.WriteEnum(character.GetCharacterType());
  character.SaveObjects(writer);
}

Character& ReadCharacter(BinaryReader& reader, int saveFileVersion, Node& node) {
  WorldArea* area = node.HostWorldArea();
  BinaryReader::Require(area != nullptr, "a character stands outside the areas");
  const bool legacy = saveFileVersion < save_version::kCharacterTypes;
  Character& character = CreateCharacter(legacy ? ReadLegacyType(reader, *area) : ReadType(reader), *area);
  // The node comes before the record, because LoadObjects may call BecomeRobot, which targets the
  // host node, and refreshes the hero's moves, which depend on where he stands.
  node.AddCharacter(character, /*moveCharacter=*/true, /*initialize=*/false);
  character.LoadObjects(reader, saveFileVersion);
  // Play counts on all who are on the map being alive, and a bystander is no reason to refuse a game.
  if (!character.IsPlayer()) character.Life().Reprieve();
  return character;
}

void Character::SaveObjects(BinaryWriter& writer) const {
  writer.WriteString(Name());
  writer.WriteInt32(_fame);
  writer.WriteInt32(_money);
  // The narrow widths limit what survives a save: 16 signed bits for strength, and 0 to 255 for
  // damage, armor and mate difficulty.
  writer.WriteInt16(_strength);
  writer.WriteUInt8(_damage);
  writer.WriteUInt8(_armor);
  writer.WriteBool(_gender == Gender::Female);
  LootFactory::Save(_mateRequirement, writer);
  writer.WriteInt16(_mateStartYear);
  writer.WriteUInt8(_mateDifficulty);
  // No flag tells whether a rig was written. The reader tests its own _rig, so the created
  // character must have one exactly when the saved one did.
  if (_rig) _rig->SaveObjects(writer);
  for (const EquipmentPtr& equipment : _equipment) LootFactory::Save(equipment, writer);
  _life->SaveObjects(writer);
  writer.WriteBool(FacingLeft());
}

void Character::LoadObjects(BinaryReader& reader, int saveFileVersion) {
  Object().SetName(reader.ReadString());
  _fame = reader.ReadInt32();
  _money = reader.ReadInt32();
  _strength = reader.ReadInt16();
  _damage = reader.ReadUInt8();
  _armor = reader.ReadUInt8();
  _gender = reader.ReadBool() ? Gender::Female : Gender::Male;
  _mateRequirement = LootFactory::Load(reader, saveFileVersion);
  _mateStartYear = reader.ReadInt16();
  _mateDifficulty = reader.ReadUInt8();
  if (_rig) LoadRig(reader, saveFileVersion);
  for (const EquipmentSlot slot : kEnumValues<EquipmentSlot>) {
    SetEquipment(slot, std::dynamic_pointer_cast<Equipment>(LootFactory::Load(reader, saveFileVersion)));
  }
  _life->LoadObjects(reader, saveFileVersion);
  WatchLife();
  SetFacingLeft(reader.ReadBool());
  // Needed even after the slots are set, since BecomeRobot may have changed the character's own
  // node damage, and slots that did not change refresh nothing.
  RefreshAbilities();
}

void Character::LoadRig(BinaryReader& reader, int saveFileVersion) {
  _rig->LoadObjects(reader, saveFileVersion);
  // Old files know a robot only by its head, which the holiday check would take for a costume.
  const bool legacy = saveFileVersion < save_version::kCharacterTypes;
  if (legacy && _isFodder && _rig->SpritesMatchType(CharacterType::Robot)) BecomeRobot();
  CheckHolidayRig();
}

// Swaps the controller for a robot's and aims it at the host node, which means staying. The new
// node damage reaches the abilities only at the next RefreshAbilities, which LoadObjects calls at
// its end.
void Character::BecomeRobot() {
  Object().Remove(*_controller);
  _controller = &Object().Add<RobotController>();
  _controller->SetTargetNode(_hostNode);
  _characterType = CharacterType::Robot;
  _ownNodeDamage = CharacterTemplate::Named("RobotFodder").nodeDamageValue;
  _rig->SetBlinkingOn(false);
}

void Character::SaveConnections(BinaryWriter& writer) const {
  _controller->SaveConnections(writer);
  // Empty slots write nothing here, so LoadConnections can follow only if the same slots are
  // filled as when saving.
  for (const EquipmentPtr& equipment : _equipment) {
    if (equipment) equipment->SaveConnections(writer);
  }
}

void Character::LoadConnections(BinaryReader& reader, int saveFileVersion) {
  _controller->LoadConnections(reader, saveFileVersion);
  if (const CharacterControllerAI* ai = ControllerAI(); _isFodder && ai->UseDestination()) {
    // CharacterControllerAI::LoadConnections gives up a destination that has no node, so the
    // lookup here finds one. Fodder heading for a lair is a leader; the flag is worked out again
    // instead of being stored.
    _isLeader = HostWorldArea()->GetNodeAt(ai->Destination())->Type() == NodeType::Lair;
  }
  for (const EquipmentPtr& equipment : _equipment) {
    if (equipment) equipment->LoadConnections(reader, saveFileVersion);
  }
  // Others are shown only if their node is.
  Object().SetActive(IsPlayer() || _hostNode->Object().ActiveSelf());
}

}  // namespace bw
