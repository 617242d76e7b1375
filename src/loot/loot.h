#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "loot/loot_types.h"

namespace bw {

class BinaryReader;
class BinaryWriter;
class Data;
class Node;

// What every kind of loot reads from its table in assets/data/loot.
struct LootTemplate {
  explicit LootTemplate(const Data& table);

  // "Loot/<Type>" and "Loot/<Type> Description".
  std::string nameKey;
  std::string descriptionKey;
  LootCategory category = LootCategory::Item;
  int price = 0;
};

// 0, 1 or 2 for a small, a medium or a large amount, given the largest that are still small and medium.
constexpr int SizeIndex(int amount, int small, int medium) {
  return amount <= small ? 0 : amount <= medium ? 1 : 2;
}
// The sprite at `index`, or at the nearer end of the list; null when there is none.
const Sprite* NearestSprite(const std::vector<const Sprite*>& sprites, int index);

// Anything that the hero can gain or lose: an Equipment, a StatBonus or a LootPack. The loot factory makes
// it. Ask for the kind with std::dynamic_pointer_cast.
class Loot : public Trackable, public std::enable_shared_from_this<Loot> {
 public:
  Loot(const Loot&) = delete;

  LootCategory Category() const { return _common.category; }
  // In gold, before any discount.
  int Price() const { return _common.price; }

  virtual std::string GetName() const;
  virtual std::string GetDescription() const;
  // On the map and in lists.
  virtual const Sprite* WorldIcon() const = 0;
  virtual const Sprite* CalloutIcon() const { return WorldIcon(); }

  // Another piece like this one, with the same value or contents, but tied to no node and no quest.
  virtual LootPtr Copy() const = 0;

  // The node that it lies on or was delivered to.
  Node* HostNode() const;
  void SetHostNode(Node* node);
  Event<Loot*> HostNodeChanged;

  virtual void SaveConnections(BinaryWriter& /*writer*/) const {}
  virtual void LoadConnections(BinaryReader& /*reader*/, int /*saveFileVersion*/) {}

  // How log lines name it.
  virtual std::string ToString() const { return _common.nameKey; }

 protected:
  explicit Loot(const LootTemplate& common) : _common(common) {}

 private:
  const LootTemplate& _common;
  Ref<Node> _hostNode;
};

}  // namespace bw
