#include "engine/text/localization.h"

#include "engine/base/log.h"
#include "engine/storage/data.h"
#include "engine/storage/files.h"

namespace bw {
namespace {

std::string& CurrentLanguage() {
  static std::string language(Localization::kDefaultLanguage);
  return language;
}

Localization::Texts ReadTexts(std::string_view language) {
  Localization::Texts texts;
  for (const Data& file : Data::LoadFolder(fmt::format("text/{}", language))) {
    for (const Data& entry : file.Items()) {
      // The map spans all files of the language, so a term repeated in another file fails as well.
      if (!texts.emplace(entry.Key(), entry.As<std::string>()).second)
        entry.Fail("the term is defined twice");
    }
  }
  return texts;
}

}  // namespace

std::vector<std::string> Localization::Languages() {
  std::vector<std::string> codes;
  for (const auto& entry : std::filesystem::directory_iterator(Folders::Assets() / "text")) {
    if (entry.is_directory()) codes.push_back(entry.path().filename().string());
  }
  // False sorts before true, so the default leads and the rest follow by code: "de", "en", "fr"
  // becomes "en", "de", "fr".
  std::ranges::sort(codes, {},
                    [](const std::string& code) { return std::pair(code != kDefaultLanguage, code); });
  return codes;
}

// The reference stays valid while other languages are added, because a std::map does not move its
// entries and none is erased here.
const Localization::Texts& Localization::TextsOf(std::string_view language) {
  static std::map<std::string, Texts, std::less<>> languages;
  auto found = languages.find(language);
  if (found == languages.end()) found = languages.emplace(language, ReadTexts(language)).first;
  return found->second;
}

const std::string& Localization::Language() { return CurrentLanguage(); }

void Localization::SetLanguage(std::string_view language) {
  const auto known = Languages();
  if (std::ranges::find(known, language) == known.end()) language = kDefaultLanguage;
  // Compared after the fallback, so an unknown code raises no event when the default is already in
  // use.
  if (language == CurrentLanguage()) return;
  CurrentLanguage() = language;
  LanguageChanged.Raise();
}

std::string_view Localization::ThousandsSeparator() {
  const Texts& texts = TextsOf(CurrentLanguage());
  const auto found = texts.find("Thousands Separator");
  return found == texts.end() ? std::string_view(",") : found->second;
}

std::string Localize(std::string_view term) {
  if (term.empty()) return {};
  const auto& texts = Localization::TextsOf(CurrentLanguage());
  if (const auto found = texts.find(term); found != texts.end()) return found->second;
  Log::Warning("No text for the term \"{}\" in the language \"{}\".", term, CurrentLanguage());
  return std::string(term);
}

std::string LocalizeList(std::string_view term, std::span<const FormatArg> args) {
  // Kept outside the try so that it can be returned unfilled. An unknown term comes back as its
  // own pattern, so its places are filled too.
  std::string pattern = Localize(term);
  try {
    return FormatList(pattern, args);
  } catch (const FormatError& error) {
    Log::Warning("{} Term == {}", error.what(), term);
    return pattern;
  }
}

}  // namespace bw
