#pragma once

#include "loot/equipment_template.h"
#include "quests/quest_types.h"

namespace bw {

// An item, carried in one of a character's two hands, or a trait, held in one of its two trait slots.
class Equipment : public Loot {
 public:
  static constexpr EquipmentType kFirstTrait = EquipmentType::Builder1;

  explicit Equipment(const EquipmentTemplate& equipmentTemplate)
      : Loot(equipmentTemplate), _template(equipmentTemplate) {}

  // Whether both are of one type, or both absent.
  static bool SameType(const EquipmentPtr& a, const EquipmentPtr& b) {
    return a && b ? a->Type() == b->Type() : a == b;
  }

  // Its combat ranges and abilities.
  const EquipmentTemplate& Template() const { return _template; }
  EquipmentType Type() const { return _template.type; }
  bool IsTrait() const { return Type() >= kFirstTrait; }
  int Rarity() const { return _template.rarity; }
  bool IsKey() const { return _template.isKey; }

  // These follow the holidays.
  std::string GetName() const override;
  std::string GetDescription() const override;
  const Sprite* WorldIcon() const override;

  // The quest of an idol or a letter.
  const QuestPtr& GetQuest() const { return _quest; }
  void SetQuest(QuestPtr quest) { _quest = std::move(quest); }
  // The station of a ticket.
  Node* Source() const;
  void SetSource(Node* source);

  LootPtr Copy() const override { return std::make_shared<Equipment>(_template); }
  void SaveConnections(BinaryWriter& writer) const override;
  void LoadConnections(BinaryReader& reader, int saveFileVersion) override;

 private:
  const EquipmentTemplate& _template;
  QuestPtr _quest;
  Ref<Node> _source;
};

}  // namespace bw
