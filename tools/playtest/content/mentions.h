#pragma once

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace bw {

// The texts in double quotes that stand in the game's code and data, outside comments.
class Mentions {
 public:
  explicit Mentions(const std::filesystem::path& sourceFolder);

  const std::set<std::string>& All() const { return _all; }
  // Those that follow directly on what `lead` matches.
  std::set<std::string> After(const std::regex& lead) const;

 private:
  struct Mention {
    std::string lead;
    std::string text;
  };

  void Scan(std::string_view file, std::string_view commentStart);

  std::vector<Mention> _mentions;
  std::set<std::string> _all;
};

}  // namespace bw
