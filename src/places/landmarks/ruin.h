#pragma once

#include "world/nodes/node.h"

namespace bw {

// Holds an item that a quest wants carried somewhere: a ruin's idol goes to any town. Set down anywhere else,
// the item comes home at once. The place counts as cleared while it is away, and each generation finds one
// here.
class Ruin : public Node {
 public:
  explicit Ruin(const NodeTemplate& nodeTemplate);

  // Lying here or on its way; null after a delivery.
  const EquipmentPtr& Idol() const { return _idol; }

  void Initialize() override;
  void OnNewGenerationStarted() override;
  void SaveConnections(BinaryWriter& writer) const override;
  void LoadConnections(BinaryReader& reader, int saveFileVersion) override;

 protected:
  virtual QuestPtr CreateQuest() const;
  // The item has been lifted off a node.
  virtual void OnIdolTaken() {}

 private:
  EquipmentPtr ReadIdol(BinaryReader& reader) const;
  void SetIdol(EquipmentPtr idol);
  void PlaceNewIdol();
  void TakeIdolBack();
  void DisplayIdol();
  void OnIdolOwnerChanged();

  EquipmentType _deliveryItemType;
  NodeType _deliveryTargetNodeType;
  Vec2 _idolHostPosition;
  float _idolHostScale;
  EquipmentPtr _idol;
};

}  // namespace bw
