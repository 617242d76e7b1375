/*
 * Plays the phone stores' service from the ledger, looking achievements up by the ids it was
 * given. Progress and scores are saved as soon as they change something, and answers follow
 * through Later. The two screens are only requested, by raising events.
 */
#include "store/local/local_social_service.h"

#include "engine/base/math.h"
#include "engine/engine.h"

namespace bw {

void LocalSocialService::Authenticate(Answer<bool> answer) { Later(std::bind_front(answer, true)); }

void LocalSocialService::LoadAchievementDescriptions(Answer<std::vector<AchievementDescription>> answer) {
  std::vector<AchievementDescription> descriptions;
  // The id serves as the title too, as there is no other text here.
  for (const std::string_view id : _ids)
    descriptions.push_back({.id = std::string(id), .title = std::string(id)});
  Later(std::bind_front(answer, descriptions));
}

void LocalSocialService::LoadAchievements(Answer<std::vector<AchievementState>> answer) {
  Later(std::bind_front(answer, UnlockedAchievements()));
}

void LocalSocialService::ReportProgress(std::string_view achievementId, double percent) {
  // Partial progress is dropped, and a repeated unlock does not write the file again.
  if (percent >= kUnlockedPercent && _ledger.achievements.emplace(achievementId).second) _ledger.Save();
}

void LocalSocialService::ReportAchievement(std::string_view achievementId, float percent,
                                           bool /*showBanner*/) {
  ReportProgress(achievementId, percent);
}

// The platform reports the best of each run, so it is the service that keeps the best of all.
void LocalSocialService::ReportScore(std::int64_t score, std::string_view /*leaderboardId*/,
                                     Answer<bool> answer) {
  // An empty best score compares as less than any number, so even a first score of 0 is kept.
  const bool better = score > _ledger.bestScore;
  if (better) _ledger.bestScore = Saturate<int>(score);
  // The save runs now and only its result waits. A score that is no better needs no save and
  // counts as success.
  Later(std::bind_front(answer, !better || _ledger.Save()));
}

void LocalSocialService::ShowAchievementsUI() {
  AchievementsWanted.Raise(static_cast<int>(UnlockedAchievements().size()), kEnumCount<Achievement>);
}

void LocalSocialService::OpenLink(std::string_view link) { Engine::Current().OpenLink(link); }

std::vector<AchievementState> LocalSocialService::UnlockedAchievements() const {
  std::vector<AchievementState> states;
  // Going by the known ids leaves out any other name in the ledger, so the count cannot exceed the
  // total.
  for (const std::string_view id : _ids) {
    if (_ledger.achievements.contains(id)) {
      states.push_back({.id = std::string(id), .percentCompleted = kUnlockedPercent, .completed = true});
    }
  }
  return states;
}

}  // namespace bw
