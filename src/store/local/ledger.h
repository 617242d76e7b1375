#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace bw {

// What a store would remember of the player, kept in a file in the data folder.
struct Ledger {
  std::set<std::string, std::less<>> achievements;
  std::map<std::string, int, std::less<>> statistics;
  std::optional<int> bestScore;

  static std::filesystem::path File();
  // A missing or damaged file reads as a player who has done nothing yet.
  static Ledger Load();
  // False when the file could not be written.
  bool Save() const;
};

}  // namespace bw
