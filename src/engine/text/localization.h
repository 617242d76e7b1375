#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/text/format.h"

namespace bw {

// The texts of the current language: every file of assets/text/<code>/, each a list of "Term" = "Text".
class Localization {
 public:
  using Texts = std::map<std::string, std::string, std::less<>>;

  static constexpr std::string_view kDefaultLanguage = "en";

  // The codes of the languages, the default first.
  static std::vector<std::string> Languages();
  static const Texts& TextsOf(std::string_view language);

  static const std::string& Language();
  // An unknown code gives the default language. Does not store the choice.
  static void SetLanguage(std::string_view language);
  static inline Event<> LanguageChanged;
  // A comma, unless the current language names another.
  static std::string_view ThousandsSeparator();

  // The setting under which the engine looks for the language when it starts.
  static constexpr std::string_view kSettingsKey = "Language";
};

// The text of a term. An unknown term is logged and stands for itself; an empty one gives an empty text.
std::string Localize(std::string_view term);

// The text of a term with its places filled. One that does not fit its arguments is logged and left unfilled.
std::string LocalizeList(std::string_view term, std::span<const FormatArg> args);

template <typename... Args>
  requires(sizeof...(Args) > 0)
std::string Localize(std::string_view term, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)...};
  return LocalizeList(term, list);
}

}  // namespace bw
