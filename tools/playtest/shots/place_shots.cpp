/*
 * Pictures shops, a forest's chest and landmarks. The shop series is one chain in which money and
 * items change between visits, so that the same kind of click leads to another result. The other
 * two set up their scene directly and shoot it.
 */
#include "characters/player.h"
#include "core/game_manager.h"
#include "encounters/event_view.h"
#include "loot/equipment.h"
#include "loot/loot_factory.h"
#include "places/clearable/forest.h"
#include "places/landmarks/volcano.h"
#include "playtest/shots/studio.h"
#include "world/world_base.h"

namespace bw {
namespace {

// Both checks use the same text, so a missing area and a missing node fail alike, with a message
// such as "The game has no Shop in the Forest to picture."
Node& FindPlace(AreaKind area, NodeType type) {
  const std::string name = fmt::format("{} in the {}", EnumName(type), EnumName(area));
  return Studio::NeedFirst(
      Studio::Need(GameManager::Instance().GetWorld().FindArea(area), name).FindNodes(type), name);
}

// Toasts must be gone before the key is pressed, or they could still cover the top of the shop's
// first picture.
void Enter(Studio& studio, Node& shop) {
  studio.Teleport(shop);
  studio.WaitForToasts();
  studio.Press(Key::Enter);
  studio.Wait(2);
}

void Leave(Studio& studio) {
  studio.Click("ExitSign");
  studio.Wait(3);
}

const ShotSeries kShop("shop", [](Studio& studio) {
  studio.StartGame();
  ThePlayer().SetMoney(5000);
  // Kept for a second visit at the end, when the player has items to bring.
  Node& trader = FindPlace(AreaKind::Desert, NodeType::TraderShop);
  Enter(studio, trader);
  studio.Shoot("trader_empty");
  Leave(studio);

  Enter(studio, FindPlace(AreaKind::Forest, NodeType::Shop));
  studio.Shoot("first_offer");
  studio.Click("Offer2");
  studio.Wait(1);
  // The second click on the same offer is the one that leads to the purchase.
  studio.Click("Offer2");
  studio.Wait(1.5F);
  studio.Shoot("purchase");
  studio.Wait(2);
  studio.Shoot("bought");
  // Leaves too little for the next offer, so that the same two clicks end in a refusal.
  ThePlayer().SetMoney(10);
  studio.Click("Offer3");
  studio.Click("Offer3");
  studio.Wait(1);
  studio.Shoot("too_dear");
  Leave(studio);

  // Given only now, because the first visit to the trader pictures a player without these items.
  ThePlayer().SetItem1(LootFactory::Create(EquipmentType::Sword7));
  ThePlayer().SetItem2(LootFactory::Create(EquipmentType::Gift2));
  Enter(studio, trader);
  studio.Click("Offer2");
  studio.Wait(1);
  studio.Shoot("trader");
});

const ShotSeries kForest("forest", [](Studio& studio) {
  studio.StartGame();
  studio.WaitForToasts();
  auto& forest = Studio::Need(GameManager::Instance().GetWorld().FindNode<Forest>(), "forest");
  GameManager::Instance().GetEventView().StartEvent(EventType::Forest, &forest);
  studio.Wait(1.3F);
  studio.Shoot("chest");
});

const ShotSeries kLandmarks("landmark", [](Studio& studio) {
  studio.StartGame();
  // Done before the tour, as its last stop puts the player right beside the volcano.
  Studio::Need(GameManager::Instance().GetWorld().FindNode<Volcano>(), "volcano").GoDormant();
  const std::pair<AreaKind, NodeType> sights[] = {{AreaKind::Forest, NodeType::Ruin},
                                                  {AreaKind::Swamp, NodeType::Guild},
                                                  {AreaKind::Swamp, NodeType::WitchCauldron},
                                                  {AreaKind::Volcano, NodeType::Volcano}};
  for (const auto& [area, type] : sights) {
    Node& place = FindPlace(area, type);
    place.HostWorldArea()->OpenAll();
    // The player stands on a neighboring cell, so as not to cover the sight itself.
    studio.Teleport(*place.HostWorldArea()->GetNeighbors(place).front());
    studio.Wait(3);
    // Named by type alone, so each sight in the list needs a type of its own.
    studio.Shoot(EnumName(type));
  }
});

}  // namespace
}  // namespace bw
