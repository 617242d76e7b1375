// LootFactory's part in a save: the record of one loot.

#include "core/saves/save_version.h"
#include "engine/base/dice.h"
#include "engine/storage/binary.h"
#include "loot/loot_factory.h"

namespace bw {
namespace {

// The first byte of a record.
BW_ENUM(LootKind, None, StatBonus, Equipment, LootPack)

// The game never puts a pack into a pack.
constexpr int kMaxPackDepth = 8;
// For a gravestone that a save leaves empty.
constexpr int kMinGraveGold = 200;
constexpr int kMaxGraveGold = 749;

// Declared ahead because ReadPack and ReadLoot call each other.
LootPtr ReadLoot(BinaryReader& reader, int saveFileVersion, int depth);

// Reads what follows the kind byte of a pack. If the factory gives null for the type, the entries
// are still read and dropped, so the reader stands at the next record.
LootPackPtr ReadPack(BinaryReader& reader, int saveFileVersion, int depth) {
  // The outermost pack has depth 0, so eight levels pass and a ninth, at depth 8, is refused. This
  // bounds the recursion when the data is corrupt.
  BinaryReader::Require(depth < kMaxPackDepth, "packs of loot are nested too deeply");
  const auto type = reader.ReadEnum<LootPackType>();
  const bool hasContents = saveFileVersion >= save_version::kPackContents;
  // Older saves hold only the type, so Create fills the pack anew and the loop below runs zero
  // times.
  LootPackPtr pack = hasContents ? LootFactory::CreateEmpty(type) : LootFactory::Create(type);
  for (int count = hasContents ? reader.ReadUInt8() : 0; count > 0; --count) {
    LootPtr entry = ReadLoot(reader, saveFileVersion, depth + 1);
    if (pack) pack->GetLoot().push_back(std::move(entry));
  }
  if (pack && type == LootPackType::Gravestone && pack->GetLoot().empty()) {
    const int gold = Dice::Game().Between(kMinGraveGold, kMaxGraveGold);
    pack->GetLoot().push_back(LootFactory::Create(StatBonusType::Money, gold));
  }
  return pack;
}

LootPtr ReadLoot(BinaryReader& reader, int saveFileVersion, int depth) {
  // Read as a plain number, so that an unknown kind can be named in the error below.
  const int kind = reader.ReadUInt8();
  switch (static_cast<LootKind>(kind)) {
    case LootKind::None: return nullptr;
    case LootKind::StatBonus: {
      // Read in a statement of its own, because C++ does not fix the order in which arguments are
      // evaluated, and the type precedes the value in the record.
      const auto type = reader.ReadEnum<StatBonusType>();
      return LootFactory::Create(type, reader.ReadInt16());
    }
    case LootKind::Equipment: return LootFactory::Create(reader.ReadEnum<EquipmentType>());
    case LootKind::LootPack: return ReadPack(reader, saveFileVersion, depth);
  }
  throw CorruptData("Invalid loot type: " + std::to_string(kind));
}

}  // namespace

// Writes the fields in the order in which ReadLoot and ReadPack take them; change both sides
// together. Null is written as None.
void LootFactory::Save(const LootPtr& loot, BinaryWriter& writer) {
  if (const auto* bonus = dynamic_cast<const StatBonus*>(loot.get())) {
    writer.WriteEnum(LootKind::StatBonus);
    writer.WriteEnum(bonus->Type());
    writer.WriteInt16(bonus->Value());
  } else if (const auto* equipment = dynamic_cast<const Equipment*>(loot.get())) {
    writer.WriteEnum(LootKind::Equipment);
    writer.WriteEnum(equipment->Type());
  } else if (const auto* pack = dynamic_cast<const LootPack*>(loot.get())) {
    writer.WriteEnum(LootKind::LootPack);
    writer.WriteEnum(pack->Type());
    // The loop follows the count that WriteCount returns, so the entries match the number in the
    // record.
    const int count = writer.WriteCount(pack->GetLoot().size());
    for (int i = 0; i < count; ++i) Save(pack->GetLoot()[i], writer);
  } else {
    writer.WriteEnum(LootKind::None);
  }
}

LootPtr LootFactory::Load(BinaryReader& reader, int saveFileVersion) {
  return ReadLoot(reader, saveFileVersion, 0);
}

}  // namespace bw
