/*
 * Reads the looks of areas and holidays from data/skins.toml and hands them out by kind or by day.
 * Both lookups build their whole table on the first call and keep it in a static, so the
 * references and pointers they return stay valid and later calls read no file. Sprite lists whose
 * size matters pass through Exactly or AtLeastOne while the table is built, which reports a wrong
 * list then and not when something is drawn.
 */
#include "world/world_area_skin.h"

#include <map>

namespace bw {
namespace {

using SpriteList = WorldAreaSkin::SpriteList;

Data SkinsFile() { return Data::Load("data/skins.toml"); }

// Three sprites where four are needed end in Fail with "needs 4 sprites".
SpriteList Exactly(std::size_t count, const Data& list) {
  auto sprites = list.As<SpriteList>();
  if (sprites.size() != count) list.Fail("needs " + std::to_string(count) + " sprites");
  return sprites;
}

SpriteList AtLeastOne(const Data& list) {
  auto sprites = list.As<SpriteList>();
  if (sprites.empty()) list.Fail("needs a sprite");
  return sprites;
}

}  // namespace

// The skins are built in the order of kEnumNames and found by the number of the kind, so the two
// orders must agree. Each kind needs a table under its own name.
const WorldAreaSkin& WorldAreaSkin::Of(AreaKind kind) {
  static const auto skins = [] {
    std::vector<WorldAreaSkin> all;
    for (const std::string_view name : kEnumNames<AreaKind>) all.emplace_back(SkinsFile()[name]);
    return all;
  }();
  return skins[ToInt(kind)];
}

// The lists of woods and rocks fall back to an empty list when the table leaves them out.
WorldAreaSkin::WorldAreaSkin(const Data& table)
    : icon(table.Get<const Sprite*>("Icon")),
      fodderType(table.Get<CharacterType>("FodderType")),
      bossTemplate(table.Get<BossType>("BossTemplate")),
      backgroundFill(table.Get<const Sprite*>("BackgroundFill")),
      emptyDetails(table.Get<SpriteList>("EmptyDetails")),
      forest(table.Get<SpriteList>("Forest", {})),
      forestCleared(table.Get<SpriteList>("ForestCleared", {})),
      rock(table.Get<SpriteList>("Rock", {})),
      rockCleared(table.Get<SpriteList>("RockCleared", {})),
      forestBackground(table.Get<const Sprite*>("ForestBackground")),
      townBackground(table.Get<const Sprite*>("TownBackground")),
      waterBase(table.Get<const Sprite*>("WaterBase")),
      waterSurface(table.Get<const Sprite*>("WaterSurface")),
      waterInspectionSprite(table.Get<const Sprite*>("WaterInspectionSprite")),
      waterEdges(Exactly(4, table["WaterEdges"])),
      waterCorners(Exactly(4, table["WaterCorners"])),
      waterCornersConvex(Exactly(4, table["WaterCornersConvex"])),
      borderCorners(Exactly(4, table["BorderCorners"])),
      borderSide(AtLeastOne(table["BorderSide"])),
      borderNorth(AtLeastOne(table["BorderNorth"])),
      borderSouth(AtLeastOne(table["BorderSouth"])),
      borderPaths(Exactly(6, table["BorderPaths"])),
      pathSprite(table.Get<const Sprite*>("PathSprite")) {}

const HolidayGround* HolidayGround::On(Holiday holiday) {
  static const auto grounds = [] {
    std::map<Holiday, HolidayGround> all;
    // The key of each table is read as the holiday, so a day without a table is not in the map and
    // On returns null for it.
    for (const Data& table : SkinsFile()["Holidays"].Items()) {
      all[table.KeyAs<Holiday>()] = {table.Get<const Sprite*>("BackgroundFill"),
                                     Exactly(4, table["ShoreCaps"])};
    }
    return all;
  }();
  const auto found = grounds.find(holiday);
  return found == grounds.end() ? nullptr : &found->second;
}

}  // namespace bw
