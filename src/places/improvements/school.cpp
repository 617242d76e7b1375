/*
 * Keeps the trait of the next book and builds the producer's loot from it. Once loot is produced,
 * RandomizeBook draws the trait for the book after it. A save holds only the trait's type, from
 * which loading makes the book anew.
 */
#include "places/improvements/school.h"

#include "engine/storage/binary.h"
#include "loot/loot_factory.h"
#include "loot/loot_producer.h"

namespace bw {

void School::OnCreate() {
  ProducingPlace::OnCreate();
  Producer()->LootProduced.Subscribe(this, &School::RandomizeBook);
}

void School::Initialize() {
  RandomizeBook();
  ProducingPlace::Initialize();
}

void School::RandomizeBook() { SetBookTrait(LootFactory::RandomTrait(0)); }

void School::SetBookTrait(const EquipmentPtr& trait) {
  _bookTrait = trait->Type();
  const LootPackPtr book = LootFactory::Create(LootPackType::Book2);
  book->GetLoot() = {trait};
  Producer()->SetLoot(book);
}

void School::SaveObjects(BinaryWriter& writer) const {
  // The trait comes before the base class's data, and LoadObjects must read in the same order.
  writer.WriteEnum(_bookTrait);
  ProducingPlace::SaveObjects(writer);
}

void School::LoadObjects(BinaryReader& reader, int saveFileVersion) {
  const auto trait = reader.ReadEnum<EquipmentType>();
  // The check comes before the trait is created, so a bad value never becomes a book.
  BinaryReader::Require(trait >= Equipment::kFirstTrait, "a school's book teaches no trait");
  SetBookTrait(LootFactory::Create(trait));
  ProducingPlace::LoadObjects(reader, saveFileVersion);
}

}  // namespace bw
