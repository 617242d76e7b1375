#pragma once

#include "store/achievement.h"
#include "store/local/local_service.h"
#include "store/mobile/social_service.h"

namespace bw {

// The local service behind both phone platforms. It cannot draw, so it asks for its two screens by events.
class LocalSocialService : public LocalService, public AndroidService, public iOSService {
 public:
  explicit LocalSocialService(const AchievementIds& ids) : _ids(ids) {}

  void Activate() override {}
  void Authenticate(Answer<bool> answer) override;
  void LoadAchievementDescriptions(Answer<std::vector<AchievementDescription>> answer) override;
  void LoadAchievements(Answer<std::vector<AchievementState>> answer) override;
  void ReportProgress(std::string_view achievementId, double percent) override;
  void ReportAchievement(std::string_view achievementId, float percent, bool showBanner) override;
  void ReportScore(std::int64_t score, std::string_view leaderboardId, Answer<bool> answer) override;
  void ShowLeaderboardUI() override { LeaderboardWanted.Raise(_ledger.bestScore.value_or(0)); }
  void ShowAchievementsUI() override;
  void OpenLink(std::string_view link) override;

  // With the best score.
  Event<int> LeaderboardWanted;
  // With how many are unlocked, and how many there are.
  Event<int, int> AchievementsWanted;

 private:
  std::vector<AchievementState> UnlockedAchievements() const;

  AchievementIds _ids;
};

}  // namespace bw
