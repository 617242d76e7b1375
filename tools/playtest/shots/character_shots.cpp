/*
 * Stages characters for pictures in two series. The one called figures puts previews in a grid on
 * a Sheet over the HUD and shoots pages of families, fodder, bosses and equipment. The one called
 * hero plays on in the world itself: it sets up a moment, waits for the state that shows it,
 * shoots, and lets Settle clear the way for the next, so its steps depend on their order.
 */
#include "characters/character_factory.h"
#include "characters/controllers/character_controller.h"
#include "characters/player.h"
#include "core/game_manager.h"
#include "engine/ui/canvas.h"
#include "loot/loot_factory.h"
#include "playtest/shots/studio.h"
#include "ui_kit/theme.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr Color kGrass = Color::Hex(0x9ccb5f);

// A page of figures over the whole screen.
class Sheet {
 public:
  Sheet(Studio& studio, int columns, float unitsPerCell)
      : _studio(studio),
        _page(GameManager::Instance().HudCanvas().Add<ColorBox>("Sheet", kGrass, Overlay(),
                                                                InGrid(columns, 0))),
        _width(kCanvasSize.x / static_cast<float>(columns)),
        _unitsPerCell(unitsPerCell) {}
  // The destructor destroys the page, so a copy would destroy it a second time.
  Sheet(const Sheet&) = delete;
  ~Sheet() { _page.Object().Destroy(); }

  Figure& Add(const Character& character, std::string_view caption = "") {
    // A character without a rig gets a cell 1.35 times as high: 189 instead of 140 on a sheet of
    // 140 units per cell.
    auto& cell = _page.Add("Cell", Sized(_width, _unitsPerCell * (character.Rig() ? 1.0F : 1.35F)));
    SceneObject& preview = character.CreatePreviewObject(cell.Object());
    preview.SetScale(_unitsPerCell);
    kit::Label(cell, "", kit::Body(12), At(Anchor::Bottom, {_width, 14})).SetText(std::string(caption));
    return *preview.Get<Figure>();
  }

  void Shoot(std::string_view name) {
    _studio.Frames();
    _studio.Shoot(name);
  }

 private:
  Studio& _studio;
  Widget& _page;
  float _width;
  float _unitsPerCell;
};

Hero& CreatePerson(Gender gender, LifeStage stage) {
  Hero& hero = CharacterFactory::CreateHero(gender, CharacterType::All, /*randomize=*/true);
  hero.Initialize();
  hero.SetCurrentLifeStage(stage);
  return hero;
}

// In each row a mother, a father and their child, who then grows old.
void ShootFamilies(Studio& studio) {
  for (const std::string_view name : {"families_1", "families_2"}) {
    // Two parents and five life stages fill the seven columns, so each family is one row and a
    // page holds four.
    Sheet sheet(studio, 7, 175);
    for (int family = 0; family < 4; ++family) {
      const Hero& mother = CreatePerson(Gender::Female, LifeStage::Adult);
      const Hero& father = CreatePerson(Gender::Male, LifeStage::Adult);
      sheet.Add(mother, "Mother");
      sheet.Add(father, "Father");
      // The player is only the go-between here: it takes the blend of both parents, and the child
      // copies the likeness from it. Its own looks are overwritten.
      CharacterFactory::RanomizeCharacter(ThePlayer(), CharacterType::All);
      ThePlayer().BlendGenes(mother, father);
      Hero& child = CreatePerson(Gender::Male, LifeStage::Child);
      child.CopyLikeness(ThePlayer());
      for (const LifeStage stage : std::span(kEnumValues<LifeStage>).first<5>()) {
        child.SetCurrentLifeStage(stage);
        sheet.Add(child, EnumName(stage));
      }
    }
    sheet.Shoot(name);
  }
}

void ShootFodder(Studio& studio) {
  Sheet sheet(studio, 9, 140);
  using enum CharacterType;
  // Seven kinds of fodder and two mates fill the nine columns. Rows 0 to 2 show fodder as created,
  // row 3 adds a combat item, and row 4 an item and a trait.
  for (int row = 0; row < 5; ++row) {
    for (const CharacterType type : {Troll, Raider, Ghost_Pirate, Lava_Golem, Spirit, Shadow, Robot}) {
      Character& fodder = CharacterFactory::CreateFodder(type, 1);
      if (row >= 3) fodder.ReceiveLoot(LootFactory::RandomItem(LootCategory::Combat, 0, 2));
      if (row >= 4) fodder.ReceiveLoot(LootFactory::RandomTrait(0, 2));
      sheet.Add(fodder, EnumName(type));
    }
    Hero& ghost = CreatePerson(Gender::Female, LifeStage::Child);
    CharacterFactory::RanomizeCharacter(ghost, Gender::Female, Ghost_Pirate);
    sheet.Add(ghost, "Haunted mate");
    Hero& spirit = CharacterFactory::CreateSpiritMate(1);
    // Row 0 stays without it; rows 1 to 4 use slots 1, 0, 1 and 0.
    if (row > 0)
      spirit.SetEquipment(static_cast<EquipmentSlot>(row % 2), LootFactory::Create(EquipmentType::Chosen));
    sheet.Add(spirit, "Spirit mate");
  }
  sheet.Shoot("fodder");
}

void ShootBosses(Studio& studio) {
  Sheet sheet(studio, 4, 190);
  std::vector<Figure*> figures;
  for (const BossType boss : std::span(kEnumValues<BossType>).subspan<1>()) {
    figures.push_back(&sheet.Add(CharacterFactory::CreateBoss(boss), EnumName(boss)));
  }
  Figure& storm = sheet.Add(CharacterFactory::CreateThunderstorm(), "Thunderstorm");
  Hero& hero = CreatePerson(Gender::Female, LifeStage::Adult);
  hero.SetItem1(LootFactory::Create(EquipmentType::Sword1));
  hero.SetItem2(LootFactory::Create(EquipmentType::Shield1));
  figures.push_back(&sheet.Add(hero));
  sheet.Shoot("bosses");

  for (Figure* figure : figures) figure->Play("Attack");
  storm.Play("Lightning");
  studio.Wait(0.3F);
  sheet.Shoot("bosses_attacking");
}

// Each item in the near hand and in the far one, and each trait as a hat and as a garment.
void ShootEquipment(Studio& studio, std::string_view name, EquipmentSlot firstSlot,
                    std::span<const EquipmentType> types) {
  constexpr std::size_t kTypesPerPage = 20;
  // A page starts at every twentieth type, and the last takes what is left: 45 types would give
  // pages of 20, 20 and 5.
  for (std::size_t start = 0; start < types.size(); start += kTypesPerPage) {
    Sheet sheet(studio, 8, 142);
    for (const EquipmentType type : types.subspan(start, std::min(kTypesPerPage, types.size() - start))) {
      for (const Gender gender : kEnumValues<Gender>) {
        Hero& hero = CreatePerson(gender, LifeStage::Adult);
        // The gender's number is added to the slot, so gender 0 wears the piece in firstSlot and
        // gender 1 in the slot after it.
        hero.SetEquipment(static_cast<EquipmentSlot>(ToInt(firstSlot) + ToInt(gender)),
                          LootFactory::Create(type));
        sheet.Add(hero, EnumName(type));
      }
    }
    sheet.Shoot(std::string(name) + "_" + std::to_string(start / kTypesPerPage + 1));
  }
}

const ShotSeries kFigures("figures", [](Studio& studio) {
  studio.StartGame();
  ShootFamilies(studio);
  ShootFodder(studio);
  ShootBosses(studio);
  const std::span types(kEnumValues<EquipmentType>);
  // The value of the first trait serves as an index into the list, so the enumerators must count
  // up from 0 without gaps, with the items before the traits. The entry at 0 is left out of both
  // series.
  const int firstTrait = ToInt(Equipment::kFirstTrait);
  ShootEquipment(studio, "items", EquipmentSlot::Item1, types.first(firstTrait).subspan(1));
  ShootEquipment(studio, "traits", EquipmentSlot::Trait1, types.subspan(firstTrait));
});

const ShotSeries kHero("hero", [](Studio& studio) {
  studio.StartGame();
  Player& player = ThePlayer();
  WorldArea& area = *player.HostWorldArea();
  const Character& dragon = Studio::Need(area.Boss(), "dragon");
  const std::vector<Coords> open = area.EmptyCoords();
  // The empty cell farthest from the dragon. There must be at least one, as max needs a range that
  // is not empty.
  studio.Teleport(*area.GetNodeAt(
      std::ranges::max(open, {}, [&](Coords cell) { return cell.SqrDistance(dragon.WorldAreaCoords()); })));
  const auto passAQuietYear = [&] {
    // With its own node as target, a character has nowhere to walk when Space ends the turn.
    for (Character* character : area.Characters())
      character->Controller().SetTargetNode(character->HostNode());
    studio.Press(Key::Space);
  };
  studio.WaitForToasts();
  studio.Shoot("cursor");

  player.Life().SetBirthYear(player.Life().BirthYear() - 20);
  passAQuietYear();
  studio.WaitUntil("the milestone", [&] { return player.CurrentLifeStage() == LifeStage::Adult; });
  studio.Wait(0.5F);
  studio.Shoot("milestone");
  studio.Settle();

  Character& storm = CharacterFactory::CreateThunderstorm();
  area.AddCharacter(storm, player.WorldAreaCoords(), /*moveCharacter=*/true);
  passAQuietYear();
  // Waiting for the renderer's state ties the picture to the strike itself, 0.3 seconds in, and
  // not to a guess at how long the turn takes.
  studio.WaitUntil("the lightning", [&] { return storm.Renderer().State() == "Lightning"; });
  studio.Wait(0.3F);
  studio.Shoot("lightning");
  studio.Settle();

  using enum EquipmentType;
  for (const EquipmentType trait : {Swimmer, FireWalker, Vampire})
    player.ChooseTraitToReplace(LootFactory::Create(trait));
  studio.Wait(0.5F);
  studio.Shoot("trait_choice");
  studio.Settle();

  area.CloseAll();
  player.ReceiveLoot(LootFactory::Create(Idol));
  studio.WaitUntil("the dragon's roar", [&] { return dragon.Renderer().State() == "Attack"; });
  studio.Wait(0.35F);
  studio.Shoot("dragon");
});

}  // namespace
}  // namespace bw
