/*
 * Answers the desktop platform's requests from the ledger. Statistics and achievements change in
 * memory until the ledger is saved, by StoreStats or along with an uploaded score. Answers and
 * events go through Later, so a caller has its return value before they arrive.
 */
#include "store/local/local_desktop_service.h"

namespace bw {

bool LocalDesktopService::RequestCurrentStats() {
  Later([this] { UserStatsReceived.Raise(_appId, ServiceResult::OK); });
  return true;
}

bool LocalDesktopService::StoreStats() {
  if (!_ledger.Save()) {
    // The request still counts as sent, and the failure is told by the event. The unstored names
    // stay listed for the next successful save.
    Later([this] { UserStatsStored.Raise(_appId, ServiceResult::Fail); });
    return true;
  }
  // Takes the names out now, so each is announced once, and one unlocked before the next frame
  // waits for its own save.
  Later([this, unlocked = std::exchange(_unstoredAchievements, {})] {
    UserStatsStored.Raise(_appId, ServiceResult::OK);
    for (const std::string& name : unlocked) UserAchievementStored.Raise(_appId, {.name = name});
  });
  return true;
}

std::optional<int> LocalDesktopService::GetStat(std::string_view name) const {
  const auto found = _ledger.statistics.find(name);
  // A statistic that was never set reads as 0, not as one that the service lacks.
  return found == _ledger.statistics.end() ? 0 : found->second;
}

std::optional<bool> LocalDesktopService::GetAchievement(std::string_view name) const {
  return _ledger.achievements.contains(name);
}

std::string LocalDesktopService::GetAchievementDisplayAttribute(std::string_view name,
                                                                std::string_view /*key*/) const {
  return std::string(name);
}

void LocalDesktopService::SetAchievement(std::string_view name) {
  // Only a new name is listed, so unlocking twice announces it once.
  if (_ledger.achievements.emplace(name).second) _unstoredAchievements.emplace_back(name);
}

DesktopService::Handle LocalDesktopService::FindOrCreateLeaderboard(std::string_view /*name*/,
                                                                    Answer<FoundLeaderboard> answer) {
  Later(std::bind_front(answer, FoundLeaderboard{.leaderboard = NewHandle(), .found = true}));
  return NewHandle();
}

DesktopService::Handle LocalDesktopService::DownloadOwnLeaderboardEntry(Handle leaderboard,
                                                                        Answer<DownloadedScores> answer) {
  // Without a best score the count is 0, and the platform then asks for no entry.
  Later(std::bind_front(answer, DownloadedScores{leaderboard, NewHandle(), _ledger.bestScore ? 1 : 0}));
  return NewHandle();
}

std::optional<DesktopService::LeaderboardEntry> LocalDesktopService::GetDownloadedLeaderboardEntry(
    Handle /*entries*/, int index) const {
  if (index != 0 || !_ledger.bestScore) return std::nullopt;
  return LeaderboardEntry{.globalRank = Rank(), .score = *_ledger.bestScore};
}

DesktopService::Handle LocalDesktopService::UploadLeaderboardScore(Handle leaderboard, int score,
                                                                   Answer<UploadedScore> answer) {
  // The old rank must be taken before the exchange. A first score of 120 gives ranks 0 and 1 and a
  // change; sending 120 again gives 1 and 1 and no change.
  UploadedScore result{.leaderboard = leaderboard, .score = score, .previousGlobalRank = Rank()};
  result.scoreChanged = std::exchange(_ledger.bestScore, score) != score;
  result.newGlobalRank = Rank();
  result.success = _ledger.Save();
  Later(std::bind_front(answer, result));
  return NewHandle();
}

}  // namespace bw
