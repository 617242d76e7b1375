#include "loot/loot.h"

#include "engine/storage/data.h"
#include "engine/text/localization.h"
#include "world/nodes/node.h"

namespace bw {

LootTemplate::LootTemplate(const Data& table)
    : nameKey("Loot/" + table.Key()), descriptionKey(nameKey + " Description") {
  table.Read("Category", category);
  table.Read("Price", price);
}

const Sprite* NearestSprite(const std::vector<const Sprite*>& sprites, int index) {
  return sprites.empty() ? nullptr : sprites[std::clamp(index, 0, static_cast<int>(sprites.size()) - 1)];
}

std::string Loot::GetName() const { return Localize(_common.nameKey); }

std::string Loot::GetDescription() const { return Localize(_common.descriptionKey); }

Node* Loot::HostNode() const { return _hostNode; }

void Loot::SetHostNode(Node* node) {
  if (node == _hostNode) return;
  _hostNode = node;
  // A listener may be the last one who holds this loot, and let go of it.
  const LootPtr keepAlive = shared_from_this();
  HostNodeChanged.Raise(this);
}

}  // namespace bw
