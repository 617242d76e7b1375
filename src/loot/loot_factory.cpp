/*
 * Makes loot of each kind, either of a given type or drawn at random with the game's dice. The
 * templates are read from the data files on first use into one registry, and the pieces made here
 * refer to them there instead of copying them. Random draws narrow a list of templates by kind,
 * category and rarity, then pick from what is left. A type without a template, or a draw without a
 * match, yields null, which callers must expect.
 */
#include "loot/loot_factory.h"

#include <map>

#include "engine/base/dice.h"
#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/storage/data.h"
#include "loot/loot_host.h"
#include "ui_kit/scaler.h"

namespace bw {
namespace {

constexpr int kHauntDamage = 3;
// One roll in this many is a miss, where misses are allowed.
constexpr int kFindsPerMiss = 12;
// A find is the first of these that a roll of 0 to 99 stays below, or else life.
constexpr int kItemRolls = 6;
// These limits are cumulative: 6 in 100 finds are items, 36 - 6 = 30 are fame, 86 - 36 = 50 are
// money and the remaining 14 are life.
constexpr int kFameRolls = 36;
constexpr int kMoneyRolls = 86;
constexpr int kFamePerStep = 100;
constexpr int kMoneyPerRarity = 500;

using Choices = std::vector<const EquipmentTemplate*>;

// Keyed by the type of the template's own `type` field, so one alias serves equipment, stat
// bonuses and packs.
template <typename Template>
using Templates = std::map<decltype(Template::type), Template>;

template <typename Template>
Templates<Template> ReadTemplates(std::initializer_list<std::string_view> files) {
  Templates<Template> templates;
  for (const std::string_view file : files) {
    for (const Data& table : Data::Load(file).Items()) {
      // Builds the template in place in its map node, whose address does not change when more are
      // added. If a type turns up twice, the first table wins, so items.toml goes before
      // traits.toml.
      templates.try_emplace(table.KeyAs<decltype(Template::type)>(), table);
    }
  }
  return templates;
}

struct Registry {
  Templates<EquipmentTemplate> equipment =
      ReadTemplates<EquipmentTemplate>({"data/loot/items.toml", "data/loot/traits.toml"});
  Templates<StatBonusTemplate> statBonuses =
      ReadTemplates<StatBonusTemplate>({"data/loot/stat_bonuses.toml"});
  Templates<LootPackTemplate> lootPacks = ReadTemplates<LootPackTemplate>({"data/loot/packs.toml"});
};

// Loaded on the first call and kept until the program ends. Equipment holds a reference to its
// template, so the registry must not be reloaded or emptied while loot exists.
const Registry& TheRegistry() {
  static const Registry registry;
  return registry;
}

template <typename Type, typename Template>
const Template* Find(const std::map<Type, Template>& templates, Type type) {
  const auto found = templates.find(type);
  return found == templates.end() ? nullptr : &found->second;
}

enum class Kind { Item, Trait };

// In a list of choices, General stands for every category.
Choices AllOf(Kind kind, LootCategory category) {
  Choices choices;
  for (const auto& [type, equipment] : TheRegistry().equipment) {
    // Relies on the order of the EquipmentType values: items come before kFirstTrait, traits from
    // there on.
    if ((type >= Equipment::kFirstTrait) != (kind == Kind::Trait)) continue;
    if (category == LootCategory::General || category == equipment.category) choices.push_back(&equipment);
  }
  return choices;
}

// Takes its own copy of the list, as it strikes out what lies outside the rarities; both bounds
// are included. The warning covers a list that was empty from the start, while one emptied by the
// rarities just gives null.
EquipmentPtr RandomEquipment(Choices choices, int minRarity, int maxRarity) {
  if (choices.empty()) Log::Warning("Create equipment failed: List of possible equipment is null or empty.");
  std::erase_if(choices,
                [=](const auto* choice) { return choice->rarity < minRarity || choice->rarity > maxRarity; });
  return choices.empty() ? nullptr : std::make_shared<Equipment>(*Dice::Game().Pick(choices));
}

EquipmentPtr RandomOfCategory(Kind kind, LootCategory category, int minRarity, int maxRarity) {
  EquipmentPtr equipment = RandomEquipment(AllOf(kind, category), minRarity, maxRarity);
  if (!equipment) {
    Log::Warning(
        "Create equipment failed: No equipment found in category '{}' with rarity between {} and {}.",
        category, minRarity, maxRarity);
  }
  return equipment;
}

// Each of the two books counts as one more gift. Among the commonest gifts the plain book has a further
// chance.
LootPackType DrawGiftBook(int maxRarity) {
  // Counts gifts of any rarity. With 10 gifts, each book has 1 chance in 12; at a maxRarity of 0
  // the plain book first gets 1 in 10, which makes 0.1 + 0.9 / 12 = 0.175 for it in total.
  const int gifts = static_cast<int>(AllOf(Kind::Item, LootCategory::Gift).size());
  if (maxRarity == 0 && Dice::Game().Range(0, gifts) == 0) return LootPackType::Book2;
  switch (Dice::Game().Range(0, gifts + 2)) {
    case 0: return LootPackType::Book2;
    case 1: return LootPackType::Book3;
    default: return LootPackType::None;
  }
}

}  // namespace

EquipmentPtr LootFactory::Create(EquipmentType type) {
  if (const auto* found = Find(TheRegistry().equipment, type)) return std::make_shared<Equipment>(*found);
  Log::Warning("Create equipment failed: Equipment of type '{}' not found.", type);
  return nullptr;
}

StatBonusPtr LootFactory::Create(StatBonusType type, int value) {
  if (const auto* found = Find(TheRegistry().statBonuses, type))
    return std::make_shared<StatBonus>(*found, value);
  Log::Warning("Create StatBonus failed: StatBonus of type '{}' not found.", type);
  return nullptr;
}

// Puts one random trait into either book; other packs stay empty. The trait may be null if none
// fits, so check the entry and not just the size of the list.
LootPackPtr LootFactory::Create(LootPackType type) {
  LootPackPtr pack = CreateEmpty(type);
  if (pack && type == LootPackType::Book2) pack->GetLoot().push_back(RandomTrait(0));
  if (pack && type == LootPackType::Book3) pack->GetLoot().push_back(RandomTrait(Dice::Game().Between(1, 2)));
  return pack;
}

LootPackPtr LootFactory::CreateEmpty(LootPackType type) {
  const auto* found = Find(TheRegistry().lootPacks, type);
  return found ? std::make_shared<LootPack>(*found) : nullptr;
}

// The renderer and scaler must be added before the host, which takes references to both. The
// object hangs under the scene root, so the scene keeps it and the caller gets a mere reference.
LootHost& LootFactory::CreateHost(LootPtr loot) {
  SceneObject& object = Scene::Root().AddChild("LootHost");
  auto& renderer = object.Add<SpriteRenderer>();
  auto& scaler = object.Add<Scaler>();
  auto& host = object.Add<LootHost>(renderer, scaler);
  host.SetLoot(std::move(loot));
  return host;
}

// A miss is a money bonus of 0, not null. The first roll is drawn even when a haunting or a miss
// leaves it unused; moving it would shift the later draws from the game's dice.
LootPtr LootFactory::RandomLoot(int rarity, bool allowMisses, bool haunted) {
  Dice& dice = Dice::Game();
  const int roll = dice.Range(0, 100);
  if (haunted) return Create(StatBonusType::Lifespan, -kHauntDamage);
  if (allowMisses && dice.Range(0, kFindsPerMiss) == 0) return Create(StatBonusType::Money, 0);
  // Items stay one rarity below the place: rarity 3 allows 0 to 2, while 0 and 1 both allow just
  // 0.
  if (roll < kItemRolls) return RandomItem(LootCategory::Item, 0, std::max(rarity - 1, 0));
  // Fame grows faster than money: rarity 1, 2 and 3 give 200, 600 and 1200 fame, but 500, 1000 and
  // 1500 money.
  if (roll < kFameRolls) return Create(StatBonusType::Fame, rarity * (rarity + 1) * kFamePerStep);
  if (roll < kMoneyRolls) return Create(StatBonusType::Money, rarity * kMoneyPerRarity);
  return Create(StatBonusType::Lifespan, dice.Between(rarity + 2, 2 * rarity + 3));
}

// General is settled into one category first, so the odds do not depend on how many items a
// category has. A gift may turn into a book, which is why this returns a LootPtr and not an
// EquipmentPtr.
LootPtr LootFactory::RandomItem(LootCategory category, int minRarity, int maxRarity) {
  constexpr LootCategory kAny[] = {LootCategory::Combat, LootCategory::Gift, LootCategory::Item};
  if (category == LootCategory::General) category = Dice::Game().Pick(kAny);
  if (category == LootCategory::Gift) {
    if (const LootPackType book = DrawGiftBook(maxRarity); book != LootPackType::None) return Create(book);
  }
  return RandomOfCategory(Kind::Item, category, minRarity, maxRarity);
}

EquipmentPtr LootFactory::RandomTrait(LootCategory category, int minRarity, int maxRarity) {
  constexpr LootCategory kAnyButGifts[] = {LootCategory::Combat, LootCategory::Item};
  if (category == LootCategory::General) category = Dice::Game().Pick(kAnyButGifts);
  return RandomOfCategory(Kind::Trait, category, minRarity, maxRarity);
}

// Unlike the overload with a category, this draws from one pool of traits of every category, gifts
// included.
EquipmentPtr LootFactory::RandomTrait(int minRarity, int maxRarity) {
  return RandomEquipment(AllOf(Kind::Trait, LootCategory::General), minRarity, maxRarity);
}

const Sprite* LootFactory::GetIcon(StatBonusType type) {
  const auto* found = Find(TheRegistry().statBonuses, type);
  return found ? found->calloutIcon : nullptr;
}

const Sprite* LootFactory::GetWorldIcon(StatBonusType type, int index) {
  const auto* found = Find(TheRegistry().statBonuses, type);
  return found ? NearestSprite(found->worldIcons, index) : nullptr;
}

// Follows the holiday, so a stored pointer keeps showing the look of the moment it was fetched.
const Sprite* LootFactory::GetIcon(EquipmentType type) {
  const auto* found = Find(TheRegistry().equipment, type);
  return found ? found->CurrentLook().worldIcon : nullptr;
}

// An index past the end gives the last sprite: for an item with a single one, index 1 returns the
// same as 0.
const Sprite* LootFactory::GetEquiptStrite(EquipmentType type, int index) {
  const auto* found = Find(TheRegistry().equipment, type);
  return found ? NearestSprite(found->CurrentLook().equiptSprites, index) : nullptr;
}

bool LootFactory::GetHideForearm(EquipmentType type) {
  const auto* found = Find(TheRegistry().equipment, type);
  return found && found->hideForearm;
}

bool LootFactory::GetShowsHair(EquipmentType type) {
  const auto* found = Find(TheRegistry().equipment, type);
  return found && found->showsHair;
}

}  // namespace bw
