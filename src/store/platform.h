#pragma once

#include <array>

#include "engine/scene/component.h"
#include "store/achievement.h"

namespace bw {

// The game's one link to the store it was built for. The game writes the counters and asks for the checks; a
// subclass passes the results on to its service. It outlives the scenes, and the game saves none of it.
class Platform : public Component {
 public:
  int Generations = 0;
  // The best fame that the leaderboard knows of.
  int Fame = 0;
  int Gold = 0;
  int AnyBossKilled = 0;
  int FinalBossKilled = 0;
  int MonumentBuilt = 0;
  int TotalWorldsVisited = 0;

  // Null when no platform has been started.
  static Platform* Instance() { return _instance; }

  const AchievementRecord& Record(Achievement achievement) const { return _records[ToInt(achievement)]; }

  // Unlocks each achievement that is not yet achieved and whose counter has reached its mark.
  void CheckAchievementConditions();
  virtual void UnlockAchievement(Achievement achievement) = 0;
  virtual void CheckAndUpdateLeaderboardScore(int newScore) = 0;
  // Both checks, at the end of a hero's career.
  void ReportFinalFame(int fame);

  // Not every store has screens of its own, or a page to rate the game on. Without, the calls do nothing.
  virtual bool HasScreens() const { return false; }
  virtual void ShowLeaderboards() {}
  virtual void ShowAchievements() {}
  virtual bool CanRateGame() const { return false; }
  virtual void OpenRateGame() {}

 protected:
  void OnCreate() override { _instance = this; }

  AchievementRecord& EditRecord(Achievement achievement) { return _records[ToInt(achievement)]; }
  // Takes `newScore` as the best fame if it is higher, and says whether it was.
  bool RaiseFame(int newScore);

 private:
  static inline Ref<Platform> _instance;

  std::array<AchievementRecord, kEnumCount<Achievement>> _records;
};

}  // namespace bw
