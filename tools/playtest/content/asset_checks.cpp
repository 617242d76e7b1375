/*
 * Looks for sprites, sound clips and texts that the game needs but lacks, or has but does not use.
 * Each check gathers the names that are present and those that are needed, from mentions in the
 * source and from the game's templates and enumerations, and has them compared. Names whose use is
 * less certain go into a third set that merely saves them from being called unused. The texts of
 * the languages are then compared with those of the default one.
 */
#include <fmt/format.h>

#include "characters/rig/character_skin.h"
#include "core/audio/sound_effects_controller.h"
#include "core/game_manager.h"
#include "engine/audio/audio.h"
#include "engine/storage/files.h"
#include "engine/text/localization.h"
#include "loot/equipment.h"
#include "loot/loot_factory.h"
#include "loot/loot_pack.h"
#include "places/towns/town_type.h"
#include "playtest/content/checks.h"
#include "playtest/content/mentions.h"
#include "quests/quest.h"
#include "world/nodes/node_factory.h"
#include "world/world_base.h"

namespace bw {
namespace {

using Names = std::set<std::string>;

// `needed` must be there; `mentioned` may be.
Findings Compare(std::string_view kind, const Names& present, const Names& needed, const Names& mentioned) {
  // A needed name that is absent is missing; a present one that is in neither other set is unused.
  // A name that is merely mentioned and absent gives no finding.
  Findings findings;
  for (const std::string& name : needed) {
    if (!present.contains(name)) findings.push_back(fmt::format("The {} \"{}\" is missing.", kind, name));
  }
  for (const std::string& name : present) {
    if (needed.contains(name) || mentioned.contains(name)) continue;
    findings.push_back(fmt::format("The {} \"{}\" is never used.", kind, name));
  }
  return findings;
}

// "ui/icons/coin" gives "ui/". Without a slash, find returns npos, adding 1 wraps round to 0, and
// the result is empty.
std::string TopFolder(const std::string& name) { return name.substr(0, name.find('/') + 1); }

// The mentions that lie in one of the folders of `present`, and are no folder or pattern themselves.
Names MentionedPaths(const Mentions& mentions, const Names& present) {
  // The folders are taken from what is present, so a mention in a folder that holds nothing is not
  // noticed.
  Names folders;
  for (const std::string& name : present) folders.insert(TopFolder(name));
  Names paths;
  for (const std::string& text : mentions.All()) {
    // A brace marks a pattern that is filled in at run time, which names no single file.
    if (folders.contains(TopFolder(text)) && !text.ends_with('/') && text.find('{') == text.npos)
      paths.insert(text);
  }
  return paths;
}

// The terms that the game puts together from the name of a template or of an enumeration's member.
Names DerivedTerms() {
  // Reads the areas of the running world, so a game must have been started.
  Names terms;
  const auto addDescribed = [&](const std::string& term) { terms.insert({term, term + " Description"}); };
  for (const NodeType type : kEnumValues<NodeType>) {
    if (!NodeFactory::HasTemplate(type)) continue;
    terms.insert({NodeFactory::GetTemplate(type)->nameKey, NodeFactory::GetTemplate(type)->descriptionKey});
  }
  for (const Data& file : Data::LoadFolder("data/loot")) {
    for (const Data& table : file.Items()) addDescribed("Loot/" + table.Key());
  }
  for (const Data& table : Data::Load("data/quests.toml").Items()) {
    const QuestTemplate quest(table);
    terms.insert({quest.nameKey, quest.descriptionKey});
  }
  for (const TownType& type : TownType::All()) {
    const bool inBook = type.name != kSlumType && type.name != kDoomTowerType;
    // Types outside the book need no text for their requirements. The empty string put in their
    // place is erased at the end, along with any empty key of a template.
    terms.insert({type.nameKey, inBook ? type.requirementsKey : ""});
  }
  for (const WorldArea* area : GameManager::Instance().GetWorld().WorldAreas()) {
    terms.insert({area->Object().Name(), fmt::format("Lair/{}", EnumName(area->Skin().fodderType))});
    if (!area->Template().waterKey.empty()) addDescribed(area->Template().waterKey);
  }
  terms.insert("Lair/Robot");
  for (const std::string_view category : kEnumNames<LootCategory>)
    terms.insert(fmt::format("{} Shop", category));
  for (const LifeStage stage : kEnumValues<LifeStage>) {
    if (stage != LifeStage::Ancient) terms.emplace(EnumName(stage));
  }
  terms.erase("");
  return terms;
}

// Collects the distinct placeholders and colour tags of a text. As a set, it ignores order and
// repetition: "{0} of {1}" and "{1}: {0}" agree, but leaving out {1} or using another colour does
// not.
Names PlacesIn(const std::string& text) {
  static const std::regex kPlace(R"(\{[^}]*\}|</?color[^>]*>)");
  return {std::sregex_token_iterator(text.begin(), text.end(), kPlace), std::sregex_token_iterator()};
}

void CompareLanguage(const std::string& language, Findings& findings) {
  const auto& reference = Localization::TextsOf(Localization::kDefaultLanguage);
  const auto& texts = Localization::TextsOf(language);
  // A term that is there but differs in its places is reported once; its wording is not compared.
  for (const auto& [term, text] : reference) {
    const auto translation = texts.find(term);
    if (translation == texts.end()) {
      findings.push_back(fmt::format("\"{}\" has no text in {}.", term, language));
    } else if (PlacesIn(text) != PlacesIn(translation->second)) {
      findings.push_back(fmt::format("\"{}\" has other places or mark-up in {}.", term, language));
    }
  }
  // The other direction, for terms that the default language no longer has or that are misspelt.
  for (const auto& [term, text] : texts) {
    if (!reference.contains(term)) findings.push_back(fmt::format("\"{}\" is only in {}.", term, language));
  }
}

}  // namespace

Findings CheckSprites(const Mentions& mentions) {
  Names present;
  for (const Sprite* sprite : Sprites::InFolder("")) present.insert(sprite->name);
  Names inSkin;
  for (const CharacterRigPart part : kEnumValues<CharacterRigPart>) {
    for (const Sprite* sprite : CharacterSkin::GetPartSprites(part)) inSkin.insert(sprite->name);
  }
  // Skins find their sprites by body part and not by a mention, so these are allowed for but not
  // demanded.
  return Compare("sprite", present, MentionedPaths(mentions, present), inSkin);
}

Findings CheckClips(const Mentions& mentions) {
  Names present;
  for (const char* folder : {"sounds", "music"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Folders::Assets() / folder)) {
      // Clips are named by their path below the assets without the ending: "sounds/door.ogg"
      // becomes "sounds/door".
      auto clip = entry.path().lexically_relative(Folders::Assets());
      if (clip.extension() == ".ogg") present.insert(clip.replace_extension());
    }
  }
  Names needed = MentionedPaths(mentions, present);
  // These clips are chosen by type, so they are needed even where no mention names them.
  for (const SoundType type : kEnumValues<SoundType>) needed.insert(SoundEffectsController::ClipOf(type));
  return Compare("clip", present, needed, {});
}

Findings CheckTerms(const Mentions& mentions) {
  Names present;
  for (const auto& [term, text] : Localization::TextsOf(Localization::kDefaultLanguage)) present.insert(term);
  Names needed = DerivedTerms();
  // The pattern describes the code right before a string, up to its end: a call such as Localize(
  // or the first argument of a button. A string in such a place is shown to the player and must be
  // a term.
  needed.merge(mentions.After(std::regex(
      R"((Localize\(|SetTerm\(|<Tooltip>\(|\b[A-Z]\w*Key = |kit::(Label|Ribbon|Checkbox|(Primary|Plain|Danger)Button)\([^,()]*,)\s*$)")));

  // A term mentioned anywhere else counts as used, since it may reach the screen by way of a
  // variable.
  Findings findings = Compare("term", present, needed, mentions.All());
  for (const std::string& language : Localization::Languages()) CompareLanguage(language, findings);
  return findings;
}

}  // namespace bw
