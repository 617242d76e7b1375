/*
 * Keeps the platform's counters, achievement records and fame in step with the desktop service.
 * OnCreate subscribes to the service's events, and OnUpdate sends the requests in order, each
 * waiting for the answer that the one before it needs. Answers only set state, such as _statsValid
 * and _leaderboard, which a later OnUpdate acts on. Changes are gathered behind _storeStats and
 * sent together at the end of that chain.
 */
#include "store/desktop/steam_platform.h"

#include "engine/base/log.h"

namespace bw {
namespace {

constexpr std::string_view kFameLeaderboard = "Top Fame Score";

// Pairs the service's name for each statistic with the counter that holds it. StoreStats writes
// through this table and OnUserStatsReceived reads through it, so a counter must be listed here to
// be kept by the service.
constexpr std::pair<std::string_view, int Platform::*> kStatistics[] = {
    {"TOTAL_GENERATIONS", &Platform::Generations},
    {"TOP_FAME", &Platform::Fame},
    {"ANY_BOSS_KILLED", &Platform::AnyBossKilled},
    {"FINAL_BOSS_KILLED", &Platform::FinalBossKilled},
    {"TOTAL_GOLD", &Platform::Gold},
    {"MONUMENT_BUILT", &Platform::MonumentBuilt},
    {"TOTAL_WORLDS_VISITED", &Platform::TotalWorldsVisited}};

void OnGameOverlayActivated(bool active) {
  Log::Info("Steam Overlay has been {}", active ? "activated" : "closed");
}

// Only logs, because Fame was raised before the upload and nothing waits for this answer. The :d
// prints a bool as 0 or 1.
void OnLeaderboardScoreUploaded(const DesktopService::UploadedScore& result) {
  Log::Info("[1106 - LeaderboardScoreUploaded] - {:d} -- {} -- {} -- {:d} -- {} -- {}", result.success,
            result.leaderboard, result.score, result.scoreChanged, result.newGlobalRank,
            result.previousGlobalRank);
}

}  // namespace

// Marks the record at once but leaves the sending to OnUpdate, so several unlocks in one frame
// share one request.
void SteamPlatform::UnlockAchievement(Achievement achievement) {
  if (!_service.Initialized()) return;
  EditRecord(achievement).Achieved = true;
  _service.SetAchievement(EnumName(achievement));
  _storeStats = true;
}

// Does nothing until the leaderboard is found. The achievement conditions are checked even when
// the score does not raise Fame, as other counters may have changed.
void SteamPlatform::CheckAndUpdateLeaderboardScore(int newScore) {
  if (!_service.Initialized() || !_leaderboard) return;
  if (RaiseFame(newScore)) {
    _storeStats = true;
    UploadLeaderboardScore();
  }
  CheckAchievementConditions();
}

void SteamPlatform::OnCreate() {
  Platform::OnCreate();
  if (!_service.Initialized()) return;
  // Set before the subscriptions, because the handlers compare each event's game with it.
  _gameId = _service.AppId();
  Log::Info("{}", _service.PersonaName());
  Log::Info("{}", _gameId);
  _service.UserStatsReceived.Subscribe(this, &SteamPlatform::OnUserStatsReceived);
  _service.UserStatsStored.Subscribe(this, &SteamPlatform::OnUserStatsStored);
  _service.UserAchievementStored.Subscribe(this, &SteamPlatform::OnAchievementStored);
  _service.GameOverlayActivated.Subscribe(this, OnGameOverlayActivated);
  RequestUpdates();
}

void SteamPlatform::OnUpdate() {
  if (!_service.Initialized()) return;
  // True once the request could be sent, so a refused one is tried again in the next frame. The
  // answer itself is marked by _statsValid.
  if (!_requestedStats) _requestedStats = _service.RequestCurrentStats();
  if (!_statsValid) return;
  // The exchange sets the flag and yields its old value, so the search is made once. Until it
  // succeeds, the steps below wait, storing included.
  if (!std::exchange(_requestedLeaderboard, true)) GetLeaderboard(kFameLeaderboard);
  if (!_leaderboard) return;
  if (!std::exchange(_requestedEntry, true)) DownloadPlayerLeaderboardScore();
  // Comes last, so that counters are not written before the service's own values have been read.
  if (_storeStats) StoreStats();
}

void SteamPlatform::GetLeaderboard(std::string_view name) {
  const auto call =
      _service.FindOrCreateLeaderboard(name, std::bind_front(&SteamPlatform::OnLeaderboardFindResult, this));
  Log::Info("FindOrCreateLeaderboard {}, {}", name, call);
}

void SteamPlatform::DownloadPlayerLeaderboardScore() {
  const auto call = _service.DownloadOwnLeaderboardEntry(
      *_leaderboard, std::bind_front(&SteamPlatform::OnLeaderboardScoresDownloaded, this));
  Log::Info(
      "DownloadLeaderboardEntries({}, ELeaderboardDataRequest.k_ELeaderboardDataRequestGlobalAroundUser, 0, "
      "0) - {}",
      *_leaderboard, call);
}

void SteamPlatform::GetPlayerDownloadedLeaderboardEntry(DesktopService::Handle entries) {
  // Index 0 is enough, because the request was for the player's own entry alone. The default entry
  // below only gives the log something to print when the read fails.
  const auto read = _service.GetDownloadedLeaderboardEntry(entries, 0);
  const auto entry = read.value_or(DesktopService::LeaderboardEntry{});
  Log::Info(
      "GetDownloadedLeaderboardEntry({}, 0, out LeaderboardEntry, null, 0) - {} -- {} -- gRank: {} -- score: "
      "{} -- details: {} -- {}",
      entries, read.has_value(), entry.userId, entry.globalRank, entry.score, entry.detailsCount,
      entry.attachment);
  // Taking an unread entry for 0 would let the next poor score replace the player's best.
  if (read) Fame = entry.score;
}

// Needs _leaderboard to be set, which the caller has checked, and sends Fame as already raised. A
// lower score must not get this far, since the upload replaces even a better one.
void SteamPlatform::UploadLeaderboardScore() {
  const auto call = _service.UploadLeaderboardScore(*_leaderboard, Fame, OnLeaderboardScoreUploaded);
  Log::Info(
      "UploadLeaderboardScore({}, ELeaderboardUploadScoreMethod.k_ELeaderboardUploadScoreMethodForceUpdate, "
      "{}, null, 0) - {}",
      *_leaderboard, Fame, call);
}

void SteamPlatform::StoreStats() {
  for (const auto& [name, counter] : kStatistics) _service.SetStat(name, this->*counter);
  // Stays set when the request could not be sent, so the next frame tries again.
  _storeStats = !_service.StoreStats();
}

void SteamPlatform::OnUserStatsReceived(GameId game, ServiceResult result) {
  if (!_service.Initialized() || game != _gameId) return;
  if (result != ServiceResult::OK) return Log::Info("RequestStats - failed, {}", result);
  Log::Info("Received stats and achievements from Steam\n");
  // Opens the rest of the chain in OnUpdate. A failed answer returns above, so it cannot lead to
  // storing counters that were never loaded.
  _statsValid = true;

  for (const Achievement achievement : kEnumValues<Achievement>) {
    const std::string_view name = EnumName(achievement);
    // An empty result means that the service lacks the name. The record then keeps what it had,
    // while an achievement that is merely locked reads as false and is filled in.
    if (const std::optional<bool> achieved = _service.GetAchievement(name)) {
      EditRecord(achievement) = {.Name = _service.GetAchievementDisplayAttribute(name, "name"),
                                 .Description = _service.GetAchievementDisplayAttribute(name, "desc"),
                                 .Achieved = *achieved};
    } else {
      Log::Warning(
          "SteamUserStats.GetAchievement failed for Achievement {}\nIs it registered in the Steam Partner "
          "site?",
          name);
    }
  }
  // The service's value wins over the one in memory: a counter at 5 becomes 3 if the service says
  // 3. A statistic that it lacks leaves the counter alone.
  for (const auto& [name, counter] : kStatistics)
    this->*counter = _service.GetStat(name).value_or(this->*counter);
}

void SteamPlatform::OnUserStatsStored(GameId game, ServiceResult result) {
  if (game != _gameId) return;
  if (result == ServiceResult::OK) return Log::Info("StoreStats - success");
  if (result != ServiceResult::InvalidParam) return Log::Info("StoreStats - failed, {}", result);
  // The service has put back the values that it refused.
  Log::Info("StoreStats - some failed to validate");
  // Takes the same path as a first answer to read those values into the counters. Otherwise the
  // next StoreStats would send the refused ones again.
  OnUserStatsReceived(game, ServiceResult::OK);
}

void SteamPlatform::OnAchievementStored(GameId game, const DesktopService::StoredAchievement& stored) const {
  if (game != _gameId) return;
  if (stored.maxProgress == 0) return Log::Info("Achievement '{}' unlocked!", stored.name);
  Log::Info("Achievement '{}' progress callback, ({},{})", stored.name, stored.currentProgress,
            stored.maxProgress);
}

void SteamPlatform::OnLeaderboardFindResult(const DesktopService::FoundLeaderboard& result) {
  Log::Info("[1104 - LeaderboardFindResult] - {} -- {:d}", result.leaderboard, result.found);
  if (result.found) _leaderboard = result.leaderboard;
}

void SteamPlatform::OnLeaderboardScoresDownloaded(const DesktopService::DownloadedScores& result) {
  Log::Info("[1105 - LeaderboardScoresDownloaded] - {} -- {} -- {}", result.leaderboard, result.entries,
            result.count);
  // Fame then keeps the value that came with the statistics.
  if (result.count <= 0) return Log::Info("No entries found for this user!");
  GetPlayerDownloadedLeaderboardEntry(result.entries);
}

}  // namespace bw
