#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

// The progress, in percent, at which an achievement is unlocked.
inline constexpr float kUnlockedPercent = 100;

struct AchievementDescription {
  std::string id;
  std::string title;
  std::string achievedDescription;
  std::string unachievedDescription;
};

struct AchievementState {
  std::string id;
  double percentCompleted = 0;
  bool completed = false;
  std::string lastReportedDate;
};

// What the game needs of the game services of either kind of phone. Answers come later, on the game's thread
// and in any order; a list that could not be loaded comes back empty.
class SocialService {
 public:
  template <typename T>
  using Answer = std::function<void(const T&)>;

  virtual ~SocialService() = default;

  virtual void Authenticate(Answer<bool> answer) = 0;
  virtual void LoadAchievementDescriptions(Answer<std::vector<AchievementDescription>> answer) = 0;
  virtual void LoadAchievements(Answer<std::vector<AchievementState>> answer) = 0;
  virtual void ReportScore(std::int64_t score, std::string_view leaderboardId, Answer<bool> answer) = 0;
  virtual void ShowLeaderboardUI() = 0;
  virtual void ShowAchievementsUI() = 0;
  virtual void OpenLink(std::string_view link) = 0;
};

// The Android service must be switched on before anything else.
class AndroidService : public virtual SocialService {
 public:
  virtual void Activate() = 0;
  virtual void ReportProgress(std::string_view achievementId, double percent) = 0;
};

// The iOS service announces an unlock only when asked to.
class iOSService : public virtual SocialService {
 public:
  virtual void ReportAchievement(std::string_view achievementId, float percent, bool showBanner) = 0;
};

}  // namespace bw
