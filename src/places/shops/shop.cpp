/*
 * Opens the shop encounter when the hero enters, and stores the offers as two columns, all the
 * items first and then all the prices, each led by its own count.
 */
#include "places/shops/shop.h"

#include "core/game_manager.h"
#include "encounters/event_view.h"
#include "engine/storage/binary.h"
#include "loot/loot_factory.h"

namespace bw {

void Shop::PlayerEnters() {
  Node::PlayerEnters();
  GameManager::Instance().GetEventView().StartEvent(EventType::Shop, this);
}

void Shop::SaveObjects(BinaryWriter& writer) const {
  Node::SaveObjects(writer);
  for (const auto column : {&Offer::item, &Offer::price}) {
    const int count = writer.WriteCount(_offers.size());
    for (int i = 0; i < count; ++i) LootFactory::Save(_offers[i].*column, writer);
  }
}

void Shop::LoadObjects(BinaryReader& reader, int saveFileVersion) {
  Node::LoadObjects(reader, saveFileVersion);
  _offers.resize(reader.ReadUInt8());
  for (Offer& offer : _offers) offer.item = LootFactory::Load(reader, saveFileVersion);
  BinaryReader::Require(reader.ReadUInt8() == std::ssize(_offers), "a shop's prices do not match its items");
  for (Offer& offer : _offers) {
    offer.price = LootFactory::Load(reader, saveFileVersion);
    // A sold offer has a null item and may lack a price, but an item still for sale must have one.
    BinaryReader::Require(offer.price || !offer.item, "a shop's item has no price");
  }
}

}  // namespace bw
