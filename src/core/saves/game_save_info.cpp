/*
 * Takes a summary of the running game and stores it as a flat run of fields. Save and Load must
 * agree on the order and width of every field, as nothing in the data names them. The file version
 * matters for the equipment alone, which older files lack.
 */
#include "core/saves/game_save_info.h"

#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "characters/rig/character_rig.h"
#include "core/game_manager.h"
#include "core/saves/game_record.h"
#include "core/saves/save_version.h"
#include "loot/equipment.h"

namespace bw {

int GameSaveInfo::AverageFame() const {
  // The cast comes before the division so that the fraction survives to be rounded: 200 over 3
  // generations gives 67, not 66. A generation of 0 or less yields 0 instead of a division by
  // zero.
  return CurrentGeneration > 0 ? RoundToInt(static_cast<double>(TotalFame) / CurrentGeneration) : 0;
}

void GameSaveInfo::SetValues(const GameManager& gameManager) {
  const Player& player = gameManager.GetPlayer();
  Name = player.Name();
  RemainingLife = player.Life().RemainingLife();
  Fame = player.Fame();
  CurrentGeneration = gameManager.CurrentGeneration();
  PlayerRigIndices = player.Rig()->GetIndices();
  PlayerRigColors = player.Rig()->GetColors();
  // Without this, a second call on the same object would append to the old list.
  PlayerEquipmentTypes.clear();
  for (const EquipmentPtr& equipment : player.GetEquipment()) {
    // An empty slot is kept as None, so that a position in the list still tells the slot.
    PlayerEquipmentTypes.push_back(equipment ? equipment->Type() : EquipmentType::None);
  }
  TotalYears = gameManager.CurrentYear();
  // Assigns only the inherited totals and leaves the other fields alone. A total added to
  // RunTotals is copied here by itself, but has to be added to Save and Load by hand.
  static_cast<RunTotals&>(*this) = gameManager.Totals();
}

void GameSaveInfo::Save(BinaryWriter& writer) const {
  writer.WriteString(Name);
  writer.WriteInt16(RemainingLife);
  writer.WriteInt32(Fame);
  WriteGeneration(writer, CurrentGeneration);

  // This count serves the colors too, which have none of their own, so both lists must be equally
  // long.
  writer.WriteCount(PlayerRigIndices.size());
  for (const std::int8_t index : PlayerRigIndices) writer.WriteInt8(index);
  for (const Color32 color : PlayerRigColors) writer.WriteColor(color);
  writer.WriteCount(PlayerEquipmentTypes.size());
  for (const EquipmentType type : PlayerEquipmentTypes) writer.WriteEnum(type);

  writer.WriteInt16(TotalYears);
  writer.WriteInt32(TotalFame);
  writer.WriteInt32(TotalMoney);
  writer.WriteInt16(TotalKills);
  writer.WriteInt16(TotalBuilt);
  writer.WriteInt16(TotalQuests);
}

void GameSaveInfo::Load(BinaryReader& reader, int saveFileVersion) {
  Name = reader.ReadString();
  RemainingLife = reader.ReadInt16();
  Fame = reader.ReadInt32();
  CurrentGeneration = reader.ReadUInt8();

  PlayerRigIndices.resize(reader.ReadUInt8());
  PlayerRigColors.resize(PlayerRigIndices.size());
  for (std::int8_t& index : PlayerRigIndices) index = static_cast<std::int8_t>(reader.ReadInt8());
  for (Color32& color : PlayerRigColors) color = reader.ReadColor();
  // In an older file the next bytes already belong to TotalYears, and reading a count from them
  // would shift everything after it.
  PlayerEquipmentTypes.resize(saveFileVersion >= save_version::kHeaderEquipment ? reader.ReadUInt8() : 0);
  // Limits the count to one entry per slot before any of them is read.
  BinaryReader::Require(PlayerEquipmentTypes.size() <= kEnumCount<EquipmentSlot>,
                        "the hero has too many slots");
  for (EquipmentType& type : PlayerEquipmentTypes) type = reader.ReadEnum<EquipmentType>();

  TotalYears = reader.ReadInt16();
  TotalFame = reader.ReadInt32();
  TotalMoney = reader.ReadInt32();
  TotalKills = reader.ReadInt16();
  TotalBuilt = reader.ReadInt16();
  TotalQuests = reader.ReadInt16();
}

}  // namespace bw
