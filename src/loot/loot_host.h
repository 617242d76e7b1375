#pragma once

#include "core/turn/actionable.h"
#include "loot/loot_types.h"

namespace bw {

class Node;
class Scaler;
class SpriteRenderer;

// One loot lying on a node. Its action hands the loot to the hero, if the hero has room for it.
class LootHost : public Component, public IActionable {
 public:
  // Its object carries both. See LootFactory::CreateHost.
  LootHost(SpriteRenderer& renderer, Scaler& scaler) : _renderer(&renderer), _scaler(&scaler) {}

  const LootPtr& GetLoot() const { return _loot; }
  void SetLoot(LootPtr loot);

  SpriteRenderer& Renderer() const { return *_renderer; }
  Scaler& GetScaler() const { return *_scaler; }

  bool HasAction() override { return true; }
  void DoAction() override { RunAction(PickUp()); }

  // It was taken or replaced, or its node is gone.
  Event<> Destroyed;

 protected:
  void OnDestroy() override { Destroyed.Raise(); }

 private:
  Node* HostNode() const;
  Routine PickUp();
  Routine Unpack(LootPackPtr pack);

  LootPtr _loot;
  SpriteRenderer* _renderer;
  Scaler* _scaler;
};

}  // namespace bw
