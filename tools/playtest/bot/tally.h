#pragma once

#include <map>
#include <string>

#include "engine/base/ref.h"
#include "playtest/report.h"

namespace bw {

// Counts what the bot meets and achieves.
class Tally : public Trackable {
 public:
  // Starts listening to the game scene that has just been loaded.
  void Watch();
  // At each move.
  void NoteTurn();
  void Count(const std::string& group, std::string_view what) { ++_met[group][std::string(what)]; }

  int Turns() const { return _turns; }
  int Generation() const { return _generation; }
  void WriteTo(Report& report) const;

 private:
  int _turns = 0;
  int _generation = 0;
  // The generation that first had one; 0 for none.
  int _firstKingdom = 0;
  // The most that each hero had.
  std::vector<int> _fame;
  std::vector<int> _strength;
  std::vector<int> _gold;
  std::map<std::string, std::map<std::string, int>> _met;
};

}  // namespace bw
