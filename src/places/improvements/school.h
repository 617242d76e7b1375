#pragma once

#include "places/improvements/producing_place.h"

namespace bw {

// Writes books, each of which teaches another common trait.
class School : public ProducingPlace {
 public:
  using ProducingPlace::ProducingPlace;

  // What the next book will teach.
  EquipmentType BookTrait() const { return _bookTrait; }
  void SetBookTrait(const EquipmentPtr& trait);
  void RandomizeBook();

  void Initialize() override;
  void SaveObjects(BinaryWriter& writer) const override;
  void LoadObjects(BinaryReader& reader, int saveFileVersion) override;

 protected:
  void OnCreate() override;

 private:
  EquipmentType _bookTrait = EquipmentType::None;
};

}  // namespace bw
