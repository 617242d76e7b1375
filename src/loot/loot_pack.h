#pragma once

#include <vector>

#include "loot/loot.h"

namespace bw {

// A table of packs.toml, named like its type.
struct LootPackTemplate : LootTemplate {
  explicit LootPackTemplate(const Data& table);

  LootPackType type;
  std::vector<const Sprite*> worldIcons;
};

// A container of other loot: a dead hero's gravestone, or a book that teaches a trait.
class LootPack : public Loot {
 public:
  explicit LootPack(const LootPackTemplate& packTemplate) : Loot(packTemplate), _template(packTemplate) {}

  LootPackType Type() const { return _template.type; }
  // The contents, in the order in which they are given.
  std::vector<LootPtr>& GetLoot() { return _loot; }
  const std::vector<LootPtr>& GetLoot() const { return _loot; }

  // A gravestone's grows with the gold in it.
  const Sprite* WorldIcon() const override;
  LootPtr Copy() const override;

 private:
  const LootPackTemplate& _template;
  std::vector<LootPtr> _loot;
};

}  // namespace bw
