/*
 * Puts new loot in the grave each generation and hands it to a hero who can open it.
 */
#include "places/clearable/giant_grave.h"

#include "loot/loot_factory.h"

namespace bw {
namespace {

constexpr int kGraveLootRarity = 2;

}  // namespace

void GiantGrave::OnNewGenerationStarted() {
  ClearableNode::OnNewGenerationStarted();
  SetLoot(LootFactory::RandomLoot(kGraveLootRarity, /*allowMisses=*/false, /*haunted=*/false));
}

Routine GiantGrave::Open() {
  // WalkOnRocks lets a weaker hero step here, so entry alone does not prove strength.
  if (!HeroIsStrongEnough()) co_return;
  SetCleared(true);
  co_await HandOverLoot();
}

}  // namespace bw
