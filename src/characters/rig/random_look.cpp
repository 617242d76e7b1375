/*
 * Puts random sprites on a character's rig, the body first and then the head. For each group of
 * parts, DrawPrefix chooses how the sprite names must start, one index is drawn among the matches,
 * and SetMatchingParts shows it. A hero who is a person also gets variant indices stored in Hero
 * for later life, while the rig shows the child. RandomColor is independent of all this.
 */
#include "characters/rig/random_look.h"

#include "characters/hero.h"
#include "characters/rig/character_rig.h"
#include "characters/rig/character_skin.h"
#include "engine/base/dice.h"

namespace bw {
namespace {

using enum CharacterRigPart;

constexpr float kFeminineFeatureChance = 1 / 2.F;
constexpr float kGenderedHairChance = 2 / 3.F;
constexpr float kMaleLongHairChance = 1 / 7.F;
constexpr float kFemaleLongHairChance = 5 / 6.F;
constexpr float kTattooChance = 1 / 8.F;
constexpr float kFacialHairChance = 6 / 7.F;

constexpr float kMaxSaturation = 0.8F;
constexpr float kMinBrightness = 0.4F;
constexpr float kMaxBrightness = 0.8F;

// Other types have blinking turned off at the end of DrawHead.
constexpr std::array kBlinkingTypes{CharacterType::All, CharacterType::Troll, CharacterType::Spirit,
                                    CharacterType::Shadow};

// One drawing of a look.
class RandomLook {
 public:
  // The character must already have a rig. `_hero` is null for anyone but a Hero, and then no
  // variants are stored.
  RandomLook(Character& character, CharacterType type)
      : _rig(*character.Rig()),
        _hero(dynamic_cast<Hero*>(&character)),
        _type(type),
        _gender(character.GetGender()) {}

  void DrawBody() {
    // The first part of a group decides the prefix and the range of the draw for the rest.
    Draw({Arm_Back, Arm_Front});
    Draw({Elbow_Back, Elbow_Front});
    Draw({Leg_Back, Leg_Front, Waist});
    Draw({Torso});
  }

  void DrawHead() {
    // The prefix given here is what a hero shows as a child, so the nose is an "adult" one from
    // the start. Other characters ignore it and use DrawPrefix.
    DrawGrowingPart(Head, "child");
    DrawGrowingPart(Nose, "adult");
    DrawGrowingPart(Hair, "child");
    DrawFacialHair();
    if (Dice::Game().Chance(IsMale() ? kMaleLongHairChance : kFemaleLongHairChance)) Draw({Hair_Back});
    if (Dice::Game().Chance(kTattooChance)) SetMatchingParts("tattoo", {Face_Markings});
    // One call for each part, so that eyes, mouth and ears are drawn independently.
    for (const CharacterRigPart part : {Eyes_Neutral, Eyes_Closed, Mouth_Neutral, Ear}) Draw({part});
    _rig.SetBlinkingOn(std::ranges::count(kBlinkingTypes, _type) > 0);
  }

 private:
  using Parts = std::initializer_list<CharacterRigPart>;

  bool IsPerson() const { return _type == CharacterType::All; }
  bool IsMale() const { return _gender == Gender::Male; }

  // Some of a person's parts go by gender, always or by chance.
  std::string DrawPrefix(CharacterRigPart part) const {
    std::string type = CharacterSkin::Prefix(_type);
    std::string gender = CharacterSkin::Prefix(_gender);
    // A monster's parts go by type alone, and no dice are rolled for the choice.
    if (!IsPerson()) return type;
    switch (part) {
      case Hair_Back:
      case Eyes_Neutral:
      // Only a character who is not male rolls here: half the time the gender's sprites are used,
      // otherwise those for everyone.
      case Mouth_Neutral: return !IsMale() && Dice::Game().Chance(kFeminineFeatureChance) ? gender : type;
      case Torso:
      case Facial_Hair: return gender;
      case Head: return "adult_" + gender;
      case Nose: return "adult";
      // May answer differently at each call, so a prefix that is needed twice must be kept.
      case Hair: return Dice::Game().Chance(kGenderedHairChance) ? gender : type;
      default: return type;
    }
  }

  void Draw(Parts parts) { SetMatchingParts(DrawPrefix(*parts.begin()), parts); }

  // One draw for all the parts, so that a left sleeve goes with the right one.
  void SetMatchingParts(std::string_view prefix, Parts parts) {
    const int index = Dice::Game().Index(CharacterSkin::FindSprites(*parts.begin(), prefix));
    for (const CharacterRigPart part : parts) {
      const CharacterSkin::SpriteList sprites = CharacterSkin::FindSprites(part, prefix);
      // A part with fewer matches than the first may have none at this index, and is then hidden:
      // index 4 in a list of 3 gives null.
      _rig.SetPart(part, index < std::ssize(sprites) ? sprites[index] : nullptr);
    }
  }

  void DrawGrowingPart(CharacterRigPart part, std::string_view childPrefix) {
    if (_hero && IsPerson()) {
      // The stored variant and the child's sprite come from separate draws over different lists,
      // so the child's face does not tell which adult it becomes.
      _hero->SetVariantIndex(part, Dice::Game().Index(CharacterSkin::FindSprites(part, DrawPrefix(part))));
      return SetMatchingParts(childPrefix, {part});
    }
    // A ghost must not grow the face of the person it was.
    if (_hero) _hero->SetVariantIndex(part, -1);
    Draw({part});
  }

  void DrawFacialHair() {
    // The hero is drawn again at each hand-over, and must not keep the beard of the one before.
    _rig.SetPart(Facial_Hair, nullptr);
    if (_hero) _hero->SetVariantIndex(Facial_Hair, -1);
    if (!IsMale() || !Dice::Game().Chance(kFacialHairChance)) return;
    // Anyone but a hero of type `All` shows the beard at once.
    if (!_hero || !IsPerson()) return Draw({Facial_Hair});
    const Sprite* beard = Dice::Game().Pick(CharacterSkin::FindSprites(Facial_Hair, DrawPrefix(Facial_Hair)));
    // Stores the place in the whole list, since FindLifeStageSprite looks there, and not the place
    // among the matches for the gender. The rig itself stays beardless for now.
    _hero->SetVariantIndex(Facial_Hair, CharacterSkin::GetIndex(Facial_Hair, beard));
  }

  CharacterRig& _rig;
  Hero* _hero;
  CharacterType _type;
  Gender _gender;
};

}  // namespace

void RandomizeLook(Character& character, CharacterType type) {
  RandomLook look(character, type);
  look.DrawBody();
  look.DrawHead();
}

Color RandomColor(float minSaturation) {
  // Hue and saturation get statements of their own because C++ leaves the order of evaluating
  // arguments open; this way the order of the draws is fixed.
  const float hue = Dice::Game().Value();
  // `minSaturation` is expected to be at most 0.8, the upper end of the range.
  const float saturation = Dice::Game().Uniform(minSaturation, kMaxSaturation);
  return Color::FromHsv(hue, saturation, Dice::Game().Uniform(kMinBrightness, kMaxBrightness));
}

}  // namespace bw
