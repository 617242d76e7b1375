/*
 * Holds one list of sprites for each part, read from the data file on first use, and finds sprites
 * in it by name, by start of name or by position. Rigs save positions, so moving or removing an
 * entry changes what existing saves show, while appending at the end does not.
 */
#include "characters/rig/character_skin.h"

#include <cctype>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "engine/storage/data.h"

namespace bw {
namespace {

using Lists = std::array<CharacterSkin::SpriteList, kRigPartCount>;

// 127 sprites at most: they take the indices 0 to 126 of a signed byte, and -1 is left to mean
// none.
constexpr int kMaxListSize = std::numeric_limits<std::int8_t>::max();

Lists LoadLists() {
  Lists lists;
  for (const Data& entry : Data::Load("data/character_skin.toml").Items()) {
    // Keys are names of parts. A part that the file does not mention keeps an empty list.
    CharacterSkin::SpriteList& list = lists[ToInt(entry.KeyAs<CharacterRigPart>())];
    list = entry.As<CharacterSkin::SpriteList>();
    if (std::ssize(list) > kMaxListSize) entry.Fail("a save cannot tell so many sprites apart");
  }
  return lists;
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  // `std::tolower` is undefined for negative values, which a plain char may hold, hence the cast
  // to unsigned first.
  for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return lower;
}

std::string_view StagePrefix(LifeStage stage) {
  if (stage == LifeStage::Child) return "child";
  // Relies on the order of LifeStage: other stages below Elderly count as adult, Elderly and later
  // ones as elder.
  return stage < LifeStage::Elderly ? "adult" : "elder";
}

}  // namespace

const CharacterSkin::SpriteList& CharacterSkin::GetPartSprites(CharacterRigPart part) {
  // Loaded once, at the first call, and kept until the program ends, so references to the lists
  // stay valid.
  static const Lists lists = LoadLists();
  return lists[ToInt(part)];
}

CharacterSkin::SpriteList CharacterSkin::FindSprites(CharacterRigPart part, std::string_view prefix) {
  // Filters a copy, because erasing from the shared list would shift the indices that saves rely
  // on.
  SpriteList found = GetPartSprites(part);
  std::erase_if(found, [=](const Sprite* sprite) { return !sprite->BaseName().starts_with(prefix); });
  return found;
}

const Sprite* CharacterSkin::GetSprite(CharacterRigPart part, std::string_view name) {
  const SpriteList& list = GetPartSprites(part);
  const auto found = std::ranges::find(list, name, &Sprite::BaseName);
  return found == list.end() ? nullptr : *found;
}

const Sprite* CharacterSkin::GetSprite(CharacterRigPart part, int index) {
  const SpriteList& list = GetPartSprites(part);
  return list.empty() ? nullptr : list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
}

int CharacterSkin::GetIndex(CharacterRigPart part, const Sprite* sprite) {
  const SpriteList& list = GetPartSprites(part);
  // Compares pointers, not names.
  const auto found = std::ranges::find(list, sprite);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

const Sprite* CharacterSkin::FindLifeStageSprite(CharacterRigPart part, Gender gender, LifeStage stage,
                                                 int index) {
  if (index < 0) return nullptr;
  // Variants count from 0 but sprite names from 1: variant 2 of an elderly woman's head is
  // "elder_female_3".
  const int number = index + 1;
  switch (part) {
    case CharacterRigPart::Head:
      return GetSprite(part, fmt::format("{}_{}_{}", StagePrefix(stage), Prefix(gender), number));
    case CharacterRigPart::Nose: return GetSprite(part, fmt::format("{}_{}", StagePrefix(stage), number));
    case CharacterRigPart::Hair: return GetSprite(part, fmt::format("{}_{}", Prefix(gender), number));
    // Here the variant is a place in the part's whole list, not a number in a name, and the life
    // stage plays no role.
    case CharacterRigPart::Facial_Hair: return gender == Gender::Male ? GetSprite(part, index) : nullptr;
    default: return nullptr;
  }
}

std::string CharacterSkin::Prefix(CharacterType type) { return LowerCase(EnumName(type)); }

std::string CharacterSkin::Prefix(Gender gender) { return LowerCase(EnumName(gender)); }

}  // namespace bw
