/*
 * Turns named templates into characters. The Create methods all go through Instantiate, which puts
 * look, lifespan, controller and the character itself on one new object, in that order, because
 * the character's constructor takes pointers to the others. What the template leaves open, such as
 * extra strength, gender, colours or the mark of fodder, is set afterwards on the finished
 * character.
 */
#include "characters/character_factory.h"

#include "characters/controllers/action_grid.h"
#include "characters/controllers/character_controller_human.h"
#include "characters/controllers/dragon_controller.h"
#include "characters/controllers/ghost_controller.h"
#include "characters/controllers/jump_controller.h"
#include "characters/controllers/robot_controller.h"
#include "characters/player.h"
#include "characters/rig/character_rig.h"
#include "characters/rig/character_skin.h"
#include "characters/rig/random_look.h"
#include "characters/thunderstorm.h"
#include "characters/town_stance.h"
#include "engine/base/dice.h"
#include "engine/scene/scene.h"

namespace bw {
namespace {

constexpr int kMaxExtraStrength = 5;

Gender RandomGender() { return Dice::Game().Pick(kEnumValues<Gender>); }

int RandomStrength(int strength) {
  // A strength of 10 comes out as 10 to 15, and one near the limit of int stops there.
  return SaturatingAdd(strength, Dice::Game().Between(0, kMaxExtraStrength));
}

CharacterController& AddController(SceneObject& object, const CharacterTemplate& kind) {
  switch (kind.controller) {
    case ControllerKind::Human: return object.Add<CharacterControllerHuman>(ActionGrid::Create(object));
    case ControllerKind::Dragon: return object.Add<DragonController>();
    case ControllerKind::Ghost: return object.Add<GhostController>();
    case ControllerKind::Robot: return object.Add<RobotController>();
    case ControllerKind::Jump: return object.Add<JumpController>(kind.moveNodeType, kind.yearsBetweenJumps);
    default: return object.Add<CharacterControllerAI>();
  }
}

void AddLook(SceneObject& object, const CharacterTemplate& kind, CharacterParts& parts) {
  if (kind.figure != CharacterRig::kFigureName) {
    // The figure gets a child object of its own, so turning it around, which flips the scale of
    // the figure's object, leaves the character's object alone. The rig stays null, and users of
    // it have to test for that.
    parts.renderer = &object.AddChild("Figure").Add<Figure>(kind.figure);
    return;
  }
  parts.rig = &CharacterRig::Create(object);
  parts.renderer = &parts.rig->GetFigure();
  // An empty look leaves the rig as Create made it, to be dressed later. Below, a part without a
  // sprite in the skin is passed over.
  if (kind.look.empty()) return;
  for (const CharacterRigPart part : kEnumValues<CharacterRigPart>) {
    if (const Sprite* sprite = CharacterSkin::GetSprite(part, kind.look)) parts.rig->SetPart(part, sprite);
  }
}

template <typename T>
T& Instantiate(std::string_view templateName, SceneObject& parent = Scene::Root()) {
  // The character keeps a reference to this template, so it must not be a temporary copy.
  const CharacterTemplate& kind = CharacterTemplate::Named(templateName);
  T* character = nullptr;
  // The callback writes to locals of this function, and `character` is dereferenced right after,
  // so Build has to run it before it returns.
  Scene::Build(parent, kind.name, [&](SceneObject& object) {
    CharacterParts parts;
    AddLook(object, kind, parts);
    parts.life = &object.Add<LifespanTracker>(kind.life);
    parts.controller = &AddController(object, kind);
    character = &object.Add<T>(kind, parts);
    // Characters without a rig get no stance. This comes last because it needs the finished
    // character.
    if (parts.rig) object.Add<TownStance>(*character);
  });
  return *character;
}

}  // namespace

Player& CharacterFactory::CreatePlayer(SceneObject& parent) { return Instantiate<Player>("Player", parent); }

Hero& CharacterFactory::CreateHero(CharacterType type, bool randomize) {
  return CreateHero(RandomGender(), type, randomize);
}

Hero& CharacterFactory::CreateHero(Gender gender, CharacterType type, bool randomize) {
  auto& hero = Instantiate<Hero>("Hero");
  // Without `randomize` both gender and type go unused, though the shorter overload has drawn a
  // gender from the dice by then.
  if (randomize) RanomizeCharacter(hero, gender, type);
  return hero;
}

Character& CharacterFactory::CreateFodder(CharacterType type, int strength) {
  auto& fodder = Instantiate<Character>(type == CharacterType::Robot ? "RobotFodder" : "Fodder");
  fodder.SetStrength(RandomStrength(strength));
  RanomizeCharacter(fodder, type);
  fodder.SetIsFodder(true);
  // Replaces the template's type with the one asked for. CheckHolidayRig relies on this and on the
  // flag above: it passes over whatever is not fodder, and picks the everyday look by the type.
  fodder.SetCharacterType(type);
  return fodder;
}

Hero& CharacterFactory::CreateSpiritMate(int strength) {
  auto& mate = Instantiate<Hero>("SpiritMate");
  mate.SetStrength(RandomStrength(strength));
  return mate;
}

Character& CharacterFactory::CreateThunderstorm() { return Instantiate<Thunderstorm>("Thunderstorm"); }

// The template is found by the name of the enum value, so the two must be spelled alike.
Character& CharacterFactory::CreateBoss(BossType boss) { return Instantiate<Character>(EnumName(boss)); }

void CharacterFactory::RanomizeCharacter(Character& character, CharacterType type) {
  RanomizeCharacter(character, RandomGender(), type);
}

void CharacterFactory::RanomizeCharacter(Character& character, Gender gender, CharacterType type) {
  character.SetGender(gender);
  RandomizeLook(character, type);
  // Other types keep the colours that their look came with. For `All`, the skin colour goes
  // straight to the rig, so the character must have one.
  if (type != CharacterType::All) return;
  character.Rig()->SetSkinColor(RandomSkinColor());
  character.SetHairColor(RandomHairColor());
}

Color CharacterFactory::RandomSkinColor() { return RandomColor(/*minSaturation=*/0.5F); }

Color CharacterFactory::RandomHairColor() { return RandomColor(/*minSaturation=*/0.2F); }

}  // namespace bw
