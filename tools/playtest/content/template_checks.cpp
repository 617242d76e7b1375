/*
 * Checks the game's templates against rules that its code, its saves and its tutorial count on.
 * CheckTemplates makes one Checker, whose Run goes through places, blueprints, loot, characters
 * and quests. Each step hands its conditions to Expect, which gathers the broken ones in
 * _findings, so one run reports them all instead of stopping at the first. Several checks create
 * the real object, ask it and destroy it again, which is why a running game is needed.
 */
#include <set>

#include <fmt/format.h>

#include "characters/character_factory.h"
#include "characters/hero.h"
#include "characters/lifespan_tracker.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "loot/equipment.h"
#include "loot/loot_factory.h"
#include "places/clearable/clearable_node.h"
#include "places/improvements/town_improvement.h"
#include "places/towns/town_type.h"
#include "playtest/content/checks.h"
#include "quests/quest.h"
#include "tutorial/tutorial_world.h"
#include "world/nodes/node_factory.h"

namespace bw {
namespace {

using Kinds = std::set<NodeType>;

class Checker {
 public:
  Findings Run() {
    CheckPlaces();
    CheckBlueprints();
    CheckLoot();
    CheckCharacters();
    CheckQuests();
    BuildTutorialWorld(Scene::Root()).Object().Destroy();  // Reads the maps.
    // Each effect is spawned once just to have it built; nothing here goes through Expect.
    for (const Data& effect : Data::Load("data/effects.toml").Items()) {
      SpawnEffect(effect.Key(), Scene::Root()).Object().Destroy();
    }
    // A plain return would copy the member. The move leaves the checker empty, so each run takes a
    // new one.
    return std::move(_findings);
  }

 private:
  void Expect(bool holds, std::string_view subject, std::string_view rule) {
    if (!holds) _findings.push_back(fmt::format("{}: {}", subject, rule));
  }

  // Everything that a build location leads to.
  static Kinds Buildable() {
    // A worklist: open holds the kinds whose blueprints are still to be read. Only a kind new to
    // found is queued, so improvements that lead to each other cannot loop, and BuildLocation
    // itself never counts as a result.
    std::vector<NodeType> open{NodeType::BuildLocation};
    Kinds found;
    while (!open.empty()) {
      const Blueprint blueprint = Blueprint::Of(open.back());
      open.pop_back();
      for (const NodeType next : blueprint.buildsInto) {
        if (next != NodeType::BuildLocation && found.insert(next).second) open.push_back(next);
      }
    }
    return found;
  }

  // Each set is compared both ways, so a part too many is found as well as one too few. Forest
  // stands in cleared and named, for instance, and so must have Cleared and AddRandomName but no
  // Producer.
  void CheckPlaces() {
    using enum NodeType;
    const Kinds unplaced{Bog, Ghost, Graveyard, Lava, Map, Pigeon, Prison, Road, VolcanicRock};
    const Kinds cleared{DoomTower,   Forest,       GiantGrave, Guild,        HiddenCave, Lair,
                        LockedChest, LockedTomb,   Oasis,      OfferingPot,  Rock,       Ruin,
                        Sand,        SpiritStatue, Station,    SwordInStone, Volcano};
    const Kinds producing{Academy, Bank,        Barracks,        Dock,     DoomTower, Factory,
                          Farm,    FlowerPatch, FountainOfYouth, GoldMine, Oracle,    Orphanage,
                          School,  Station,     Stronghold,      Temple,   Town,      Wonder};
    const Kinds named{Forest, Ruin, Town};
    const Kinds heavy{Rock, GiantGrave, SwordInStone, SpiritStatue, Volcano, OfferingPot};
    // Taken from the blueprints, so a new improvement is expected to have Life without being
    // listed here.
    Kinds mortal = Buildable();
    mortal.insert(Dock);

    for (const NodeType type : kEnumValues<NodeType>) {
      if (unplaced.contains(type)) continue;
      Expect(NodeFactory::HasTemplate(type), EnumName(type), "needs a template");
      if (!NodeFactory::HasTemplate(type)) continue;
      const NodeTemplate& place = *NodeFactory::GetTemplate(type);
      Expect(place.life.has_value() == mortal.contains(type) &&
                 place.cleared.has_value() == cleared.contains(type) &&
                 place.producer.has_value() == producing.contains(type) &&
                 place.addRandomName == named.contains(type),
             EnumName(type),
             "Life, Cleared, Producer and AddRandomName decide the bytes of a save, and must stay");

      Node& node = NodeFactory::CreateNode(type);
      const auto* clearable = dynamic_cast<ClearableNode*>(&node);
      // A node that is not clearable gives a null cast and counts as asking for no strength.
      Expect((clearable && clearable->RequiredStrength() > 0) == heavy.contains(type), EnumName(type),
             "only rocks, graves, the sword, the statue, volcanoes and offering pots ask for strength");
      NodeFactory::GetDescription(type);  // Logs a text that does not fit its arguments.
      node.Object().Destroy();
    }
  }

  void CheckBlueprints() {
    constexpr std::size_t kBookEntries = 22;
    constexpr int kTutorialGold = 1000;
    Expect(Buildable().size() == kBookEntries, "BuildLocation",
           "must lead to the 22 improvements of the book");
    Expect(Blueprint::Of(NodeType::BuildLocation).buildsInto.at(0) == NodeType::Farm &&
               Blueprint::Of(NodeType::Farm).price <= kTutorialGold,
           "Farm", "the tutorial needs it first on the build bar, at 1,000 gold or less");
    std::set<int> unlocks;
    for (const NodeType type : Buildable()) {
      const int generation = Blueprint::Of(type).requiredGeneration;
      // Both ways again: a Farm needs generation 0, and any other improvement a different one.
      Expect((generation == 0) == (type == NodeType::Farm), EnumName(type),
             "the tutorial may build a farm only");
      unlocks.insert(generation);
    }
    // Generations 0 and 1 are not asked about here; each from 2 to 10 needs at least one
    // improvement of its own.
    for (int generation = 2; generation <= 10; ++generation) {
      Expect(unlocks.contains(generation), fmt::format("Generation {}", generation), "must unlock something");
    }
    for (const TownType& type : TownType::All()) {
      Expect(type.name == kSlumType || !type.traits.empty(), type.name, "needs traits for its mates");
    }
  }

  void CheckLoot() {
    using enum LootCategory;
    // One entry for each kind of draw that some piece can satisfy. The type None has no piece and
    // is passed over.
    std::set<std::tuple<bool, LootCategory, int>> draws;
    for (const EquipmentType type : kEnumValues<EquipmentType>) {
      const EquipmentPtr piece = type == EquipmentType::None ? nullptr : LootFactory::Create(type);
      if (piece) draws.emplace(piece->IsTrait(), piece->Category(), piece->Rarity());
    }
    // Rarities count from 0, so a maximum of 2 asks for three entries. The calls below come to 16
    // in all: 9 for items, 4 for combat traits and 3 for item traits.
    const auto expectUpTo = [&](int maxRarity, bool traits, LootCategory category) {
      for (int rarity = 0; rarity <= maxRarity; ++rarity) {
        Expect(draws.contains({traits, category, rarity}), EnumName(category),
               fmt::format("a draw of {} at rarity {} would come up empty", traits ? "traits" : "items",
                           rarity));
      }
    };
    for (const LootCategory category : {Item, Gift, Combat}) expectUpTo(2, /*traits=*/false, category);
    expectUpTo(3, /*traits=*/true, Combat);
    expectUpTo(2, /*traits=*/true, Item);

    constexpr int kBeyondEveryDraw = 10;
    // The names must match enumerators exactly, as the parsed value is dereferenced at once. A
    // rarity of 10 or more lies well above the 0 to 3 asked for above.
    for (const char* name : {"Idol", "Letter", "Ticket", "Baby", "Snowball", "Golden", "Chosen"}) {
      Expect(LootFactory::Create(*ParseEnum<EquipmentType>(name))->Rarity() >= kBeyondEveryDraw, name,
             "must never be drawn");
    }
  }

  void CheckCharacters() {
    std::vector<Character*> monsters{&CharacterFactory::CreateFodder(CharacterType::Troll, 1),
                                     &CharacterFactory::CreateFodder(CharacterType::Robot, 1),
                                     &CharacterFactory::CreateThunderstorm(),
                                     &CharacterFactory::CreateSpiritMate(1)};
    for (const BossType boss : kEnumValues<BossType>) {
      if (boss != BossType::None) monsters.push_back(&CharacterFactory::CreateBoss(boss));
    }
    for (Character* monster : monsters) {
      Expect(monster->Life().Immortal(), monster->Name(),
             "must be Immortal, or it dies of age in a few years");
      monster->Object().Destroy();
    }
  }

  void CheckQuests() {
    using enum QuestType;
    const std::set staying{DiscoverWorld, HiddenCave,      SwordInStone, KillBoss,
                           KillAllBosses, ConnectStations, CraftTown};
    // None is in the set from the start, so that it needs no table for the count below to come
    // out. Two tables of one type count once.
    std::set<QuestType> defined{None};
    for (const Data& table : Data::Load("data/quests.toml").Items()) {
      const QuestTemplate quest(table);
      defined.insert(quest.type);
      // This goes one way only: a quest outside the list may be one-time too.
      Expect(quest.oneTimeOnly || !staying.contains(quest.type), table.Key(),
             "stays fulfilled, so must be OneTimeOnly");
      Expect(quest.type != ClearLairs || !quest.resetsOnNewGeneration, table.Key(),
             "is reset by the lairs alone");
    }
    Expect(defined.size() == kEnumCount<QuestType>, "quests.toml", "needs every kind of quest");
  }

  Findings _findings;
};

}  // namespace

Findings CheckTemplates() { return Checker().Run(); }

}  // namespace bw
