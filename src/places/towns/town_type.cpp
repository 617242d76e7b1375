/*
 * Reads the town types from their data file and creates the tribute and traits they offer. All
 * loads the table at its first call and hands out the same list from then on, so pointers to a
 * type stay valid while the program runs.
 */
#include "places/towns/town_type.h"

#include "core/holiday.h"
#include "engine/base/dice.h"
#include "engine/storage/data.h"
#include "engine/text/localization.h"
#include "loot/loot_factory.h"

namespace bw {
namespace {

TownType::Tribute ReadTribute(const Data& data) {
  // A name is tried as a stat bonus first and read as equipment if that fails, so a name known to
  // both would be a stat bonus.
  if (const auto stat = ParseEnum<StatBonusType>(data.As<std::string>())) return *stat;
  return data.As<EquipmentType>();
}

std::vector<TownType> LoadTypes() {
  const std::vector<Data> tables = Data::Load("data/town_types.toml").Items();
  return {tables.begin(), tables.end()};
}

}  // namespace

// Members are initialised in the order the struct declares them, so name must stay ahead of
// nameKey, and nameKey ahead of requirementsKey: "Slum" gives "TownType/Slum" and then
// "TownType/Slum Requirements".
TownType::TownType(const Data& table)
    : name(table.Key()),
      nameKey("TownType/" + name),
      requirementsKey(nameKey + " Requirements"),
      sprite(table.Get<const Sprite*>("Sprite")) {
  table.Read("WinterSprite", winterSprite);
  if (table.Has("Tributes")) {
    for (const Data& tribute : table["Tributes"].Items()) tributes.push_back(ReadTribute(tribute));
  }
  table.Read("StatBonusValue", statBonusValue);
  table.Read("SpawnDelay", spawnDelay);
  table.Read("Traits", traits);
  table.Read("CraftingSet", craftingSet);
}

const std::vector<TownType>& TownType::All() {
  static const std::vector<TownType> types = LoadTypes();
  return types;
}

std::string TownType::GetName() const { return Localize(nameKey); }

std::string TownType::GetRequirements() const { return Localize(requirementsKey); }

const Sprite* TownType::WorldSprite() const {
  return winterSprite && HolidayHelper::CurrentHoliday() == Holiday::Christmas ? winterSprite : sprite;
}

LootPtr TownType::CreateTribute(const Tribute& tribute) const {
  // The type's statBonusValue sets the size of a stat bonus; equipment takes no amount.
  if (const auto* stat = std::get_if<StatBonusType>(&tribute))
    return LootFactory::Create(*stat, statBonusValue);
  return LootFactory::Create(std::get<EquipmentType>(tribute));
}

EquipmentPtr TownType::RandomTrait() const {
  return traits.empty() ? nullptr : LootFactory::Create(Dice::Game().Pick(traits));
}

}  // namespace bw
