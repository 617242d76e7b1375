#pragma once

namespace bw {

class GameManager;

// What all the heroes of one game have done between them.
struct RunTotals {
  // The sums of the bonuses received, losses included.
  int TotalFame = 0;
  int TotalMoney = 0;
  int TotalKills = 0;
  int TotalBuilt = 0;
  int TotalQuests = 0;

  bool operator==(const RunTotals&) const = default;
};

// Lets the totals of `game` follow what happens in it from now on.
void KeepRunTotals(GameManager& game);

}  // namespace bw
