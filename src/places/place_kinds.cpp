/*
 * Chooses the class that carries out a node template's kind. One switch on the template's type
 * constructs the matching class from the template and returns it as a Node. Some kinds share a
 * class and are told apart by their type and template data, and a kind without a case of its own
 * becomes a plain Node.
 */
#include "places/place_kinds.h"

#include "places/clearable/forest.h"
#include "places/clearable/giant_grave.h"
#include "places/clearable/hidden_cave.h"
#include "places/clearable/locked_chest.h"
#include "places/clearable/offering_pot.h"
#include "places/clearable/rock.h"
#include "places/clearable/sand.h"
#include "places/clearable/spirit_statue.h"
#include "places/clearable/sword_in_stone.h"
#include "places/improvements/bank.h"
#include "places/improvements/blacksmith.h"
#include "places/improvements/build_location.h"
#include "places/improvements/factory.h"
#include "places/improvements/flower_patch.h"
#include "places/improvements/lighthouse.h"
#include "places/improvements/observatory.h"
#include "places/improvements/school.h"
#include "places/improvements/stronghold.h"
#include "places/improvements/town_bonus_places.h"
#include "places/landmarks/fountain_of_youth.h"
#include "places/landmarks/guild.h"
#include "places/landmarks/lair.h"
#include "places/landmarks/oracle.h"
#include "places/landmarks/ruin.h"
#include "places/landmarks/volcano.h"
#include "places/landmarks/witch_cauldron.h"
#include "places/shops/random_shop.h"
#include "places/shops/trader_shop.h"
#include "places/towns/doom_tower.h"
#include "places/travel/airship.h"
#include "places/travel/station.h"
#include "places/water/oasis.h"
#include "places/water/water.h"
#include "world/border/border_path.h"
#include "world/nodes/open_ground.h"

namespace bw {

// The caller owns the result, which is never null, since make_unique throws when it cannot
// allocate. A new kind with its own behavior needs a case here: without one the code still
// compiles, and the default quietly makes a plain Node.
std::unique_ptr<Node> MakePlace(const NodeTemplate& nodeTemplate) {
  switch (nodeTemplate.type) {
    // Academy, Barracks, Dock, Orphanage and Temple are all bare ProducingPlace objects, so a
    // change to that class reaches every one of them, and its subclasses FountainOfYouth and
    // Oracle too.
    case NodeType::Academy: return std::make_unique<ProducingPlace>(nodeTemplate);
    case NodeType::Airship1: return std::make_unique<Airship>(nodeTemplate);
    case NodeType::Bank: return std::make_unique<Bank>(nodeTemplate);
    case NodeType::Barracks: return std::make_unique<ProducingPlace>(nodeTemplate);
    case NodeType::Blacksmith: return std::make_unique<Blacksmith>(nodeTemplate);
    case NodeType::BorderPath: return std::make_unique<BorderPath>(nodeTemplate);
    case NodeType::BuildLocation: return std::make_unique<BuildLocation>(nodeTemplate);
    // Caravan and Shop are the same class. The template's IsRareShop and ShopSprites entries
    // decide the rarity of the stock, the choice of category and the look.
    case NodeType::Caravan: return std::make_unique<RandomShop>(nodeTemplate);
    case NodeType::Cathedral: return std::make_unique<Cathedral>(nodeTemplate);
    case NodeType::Circus: return std::make_unique<Circus>(nodeTemplate);
    case NodeType::Dock: return std::make_unique<ProducingPlace>(nodeTemplate);
    case NodeType::DoomTower: return std::make_unique<DoomTower>(nodeTemplate);
    // Open ground is a node of its own, not a missing one. Code that looks for free cells has to
    // allow for both, as Volcano::Erupt does.
    case NodeType::Empty: return std::make_unique<OpenGround>(nodeTemplate);
    case NodeType::Factory: return std::make_unique<Factory>(nodeTemplate);
    case NodeType::Farm: return std::make_unique<Farm>(nodeTemplate);
    case NodeType::FlowerPatch: return std::make_unique<FlowerPatch>(nodeTemplate);
    case NodeType::Forest: return std::make_unique<Forest>(nodeTemplate);
    case NodeType::FountainOfYouth: return std::make_unique<FountainOfYouth>(nodeTemplate);
    case NodeType::GiantGrave: return std::make_unique<GiantGrave>(nodeTemplate);
    case NodeType::GoldMine: return std::make_unique<GoldMine>(nodeTemplate);
    // Guild derives from Ruin, whose constructor reads the item to deliver and the type of the
    // target node from the template. Both kinds need those entries.
    case NodeType::Guild: return std::make_unique<Guild>(nodeTemplate);
    case NodeType::HiddenCave: return std::make_unique<HiddenCave>(nodeTemplate);
    // A new lair has no partner. The link is made later through SetConnectedLair, once for each
    // end, and until then entering the lair leads nowhere.
    case NodeType::Lair: return std::make_unique<Lair>(nodeTemplate);
    case NodeType::Lighthouse: return std::make_unique<Lighthouse>(nodeTemplate);
    case NodeType::LockedChest: return std::make_unique<LockedChest>(nodeTemplate);
    case NodeType::LockedTomb: return std::make_unique<LockedTomb>(nodeTemplate);
    case NodeType::Museum: return std::make_unique<Museum>(nodeTemplate);
    case NodeType::Oasis: return std::make_unique<Oasis>(nodeTemplate);
    case NodeType::Observatory: return std::make_unique<Observatory>(nodeTemplate);
    case NodeType::OfferingPot: return std::make_unique<OfferingPot>(nodeTemplate);
    case NodeType::Oracle: return std::make_unique<Oracle>(nodeTemplate);
    case NodeType::Orphanage: return std::make_unique<ProducingPlace>(nodeTemplate);
    case NodeType::Rock: return std::make_unique<Rock>(nodeTemplate);
    case NodeType::Ruin: return std::make_unique<Ruin>(nodeTemplate);
    case NodeType::Sand: return std::make_unique<Sand>(nodeTemplate);
    case NodeType::School: return std::make_unique<School>(nodeTemplate);
    case NodeType::Shop: return std::make_unique<RandomShop>(nodeTemplate);
    case NodeType::SpiritStatue: return std::make_unique<SpiritStatue>(nodeTemplate);
    case NodeType::Station: return std::make_unique<Station>(nodeTemplate);
    case NodeType::Stronghold: return std::make_unique<Stronghold>(nodeTemplate);
    case NodeType::SwordInStone: return std::make_unique<SwordInStone>(nodeTemplate);
    case NodeType::Temple: return std::make_unique<ProducingPlace>(nodeTemplate);
    case NodeType::Town: return std::make_unique<Town>(nodeTemplate);
    case NodeType::TraderShop: return std::make_unique<TraderShop>(nodeTemplate);
    // Construction alone does not start the volcano: its smoke, its yearly event and its first
    // eruption year are set up in OnCreate. SetSortingOrder uses the smoke, so it has to wait
    // until then.
    case NodeType::Volcano: return std::make_unique<Volcano>(nodeTemplate);
    case NodeType::Water: return std::make_unique<Water>(nodeTemplate);
    // The same order holds here, as the bubbles that SetSortingOrder moves are spawned in
    // OnCreate.
    case NodeType::WitchCauldron: return std::make_unique<WitchCauldron>(nodeTemplate);
    // A Wonder runs on the Farm class, so changes to Farm affect it too.
    case NodeType::Wonder: return std::make_unique<Farm>(nodeTemplate);
    // The others do nothing that their template does not say.
    default: return std::make_unique<Node>(nodeTemplate);
  }
}

}  // namespace bw
