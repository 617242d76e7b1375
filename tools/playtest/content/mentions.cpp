/*
 * Collects the double-quoted texts from the game's sources and TOML data, each with the characters
 * just before it. The constructor walks both folders and Scan fills _mentions and _all; After then
 * picks texts by what leads up to them.
 */
#include "playtest/content/mentions.h"

#include "engine/storage/files.h"

namespace bw {

Mentions::Mentions(const std::filesystem::path& sourceFolder) {
  for (const char* folder : {"src", "assets/data"}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(sourceFolder / folder)) {
      const auto ending = entry.path().extension();
      if (ending == ".toml") Scan(ReadFile(entry), "#");
      if (ending == ".cpp" || ending == ".h") Scan(ReadFile(entry), "//");
    }
  }
}

std::set<std::string> Mentions::After(const std::regex& lead) const {
  std::set<std::string> texts;
  for (const Mention& mention : _mentions) {
    if (!mention.text.empty() && std::regex_search(mention.lead, lead)) texts.insert(mention.text);
  }
  return texts;
}

void Mentions::Scan(std::string_view file, std::string_view commentStart) {
  constexpr std::size_t kLeadLength = 60;
  for (std::size_t i = 0; i < file.size(); ++i) {
    const std::string_view rest = file.substr(i);
    if (rest.starts_with(commentStart) || rest.starts_with("#include")) {
      // A last line without a newline gives npos, which ++i would wrap to 0 and so start the file
      // over without end; the file size ends the loop instead.
      i = std::min(file.find('\n', i), file.size());
    } else if (rest.starts_with("'\"'")) {
      i += 2;
    } else if (rest.starts_with('"')) {
      std::size_t end = 1;
      while (end < rest.size() && rest[end] != '"') end += rest[end] == '\\' ? 2 : 1;
      const std::size_t lead = std::min(i, kLeadLength);
      _mentions.push_back({std::string(file.substr(i - lead, lead)), std::string(rest.substr(1, end - 1))});
      _all.insert(_mentions.back().text);
      i += end;
    }
  }
}

}  // namespace bw
