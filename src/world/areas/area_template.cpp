/*
 * Reads an area's recipe and its steps from data tables, then checks the numbers that the
 * generator and the border build on. Name, kind and music are fetched without a fallback, while
 * difficulty and fodder may be missing and then stay empty.
 */
#include "world/areas/area_template.h"

namespace bw {
namespace {

template <typename T>
std::optional<T> Optional(const Data& table, std::string_view key) {
  return table.Has(key) ? std::optional(table.Get<T>(key)) : std::nullopt;
}

}  // namespace

void ReadValue(const Data& data, AreaStep& step) {
  step.place = Optional<NodeType>(data, "Place");
  data.Read("Count", step.count);
  data.Read("Quest", step.quest);
  data.Read("SharedQuest", step.sharedQuest);
  data.Read("QuestEach", step.questEach);
  data.Read("HauntTown", step.hauntTown);
  data.Read("Boss", step.boss);
  step.bossStartsOn = Optional<NodeType>(data, "StartsOn");
  data.Read("FameBonus", step.bossFameBonus);
  data.Read("Thunderstorms", step.thunderstorms);
}

AreaTemplate::AreaTemplate(const Data& table)
    : name(table.Get<std::string>("Name")),
      kind(table.Get<AreaKind>("Kind")),
      themeMusic(table.Get<std::string>("ThemeMusic")),
      difficulty(Optional<int>(table, "Difficulty")),
      maxFodder(Optional<int>(table, "MaxFodder")) {
  table.Read("WorldWidth", width);
  table.Read("WorldHeight", height);
  table.Read("TownCount", townCount);
  table.Read("HasLairs", hasLairs);
  table.Read("HasDoomTower", hasDoomTower);
  table.Read("WaterKey", waterKey);
  table.Read("WaterDamage", waterDamage);
  table.Read("BossTrait", bossTrait);
  table.Read("Steps", steps);

  // The border covers the cells between two corners in pairs, and the towns share the inside in
  // halves. A side of 10 leaves 8 cells, or four pairs; a side of 4 leaves a single pair.
  if (width < 4 || height < 4 || width % 2 != 0 || height % 2 != 0) {
    table.Fail("an area's sides are even, and at least 4 cells long");
  }
  // The generator uses the town's number as an index into its table of quarters.
  if (townCount < 0 || townCount > kMaxTowns) table.Fail("an area has at most a town in each quarter");
}

}  // namespace bw
