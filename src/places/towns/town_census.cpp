/*
 * Turns the improvements beside a town into its type, culture, level and mate slots. Add collects
 * the counted kinds, and Standing weighs them against the town's fate: a haunting comes before the
 * crown, and both before what the improvements build.
 */
#include "places/towns/town_census.h"

#include "places/towns/town_type.h"

namespace bw {
namespace {

using enum NodeType;

constexpr std::array kCountedTypes{Farm,       Factory,     Bank,    Wonder,     Barracks,   Academy,
                                   Stronghold, Observatory, Station, Lighthouse, Blacksmith, District,
                                   Tavern,     Orphanage,   Circus,  Museum,     Monument,   Cathedral,
                                   Graveyard,  Temple,      School,  Oracle,     Guild};

// By the number of counted improvements.
constexpr std::array<std::string_view, 5> kPlainTypes{kSlumType, "Town", "Village", "City", "Metropolis"};

constexpr int kGhostTownLevel = 4;
constexpr int kKingdomLevel = 5;

}  // namespace

void TownCensus::Add(NodeType type, TownCulture culture) {
  if (std::ranges::count(kCountedTypes, type) == 0) return;
  _types.push_back(type);
  ++_cultures[ToInt(culture)];
}

int TownCensus::Count(NodeType type) const { return static_cast<int>(std::ranges::count(_types, type)); }

// A farm, a district and a tavern make 3 slots; a town with no improvements has none.
int TownCensus::MateSlots() const { return _types.empty() ? 0 : 1 + Count(District) + Count(Tavern); }

TownStanding TownCensus::Standing(bool haunted, bool royal) const {
  // Finds the first of equal counts, which is what settles a tie. With no improvements that is
  // Family.
  const auto leading = std::ranges::max_element(_cultures);
  const auto culture = static_cast<TownCulture>(leading - _cultures.begin());
  if (haunted) return {kGhostTownType, culture, kGhostTownLevel};
  if (royal) return {kKingdomType, TownCulture::Fame, std::max(*leading, kKingdomLevel)};
  return {BuiltTypeName(), culture, *leading};
}

bool TownCensus::IsPlain(std::string_view typeName) { return std::ranges::count(kPlainTypes, typeName) > 0; }

std::string_view TownCensus::BuiltTypeName() const {
  // The first type whose whole set is present wins, so the order of the types matters. Surplus
  // improvements do no harm.
  for (const TownType& type : TownType::All()) {
    const std::vector<NodeType>& set = type.craftingSet;
    const auto suffices = [&](NodeType needed) { return Count(needed) >= std::ranges::count(set, needed); };
    if (!set.empty() && std::ranges::all_of(set, suffices)) return type.name;
  }
  // Three improvements make a City. More than four would make at() throw.
  return kPlainTypes.at(_types.size());
}

}  // namespace bw
