#pragma once

#include "store/desktop/desktop_service.h"
#include "store/platform.h"

namespace bw {

// The platform of the desktop build. The service keeps the counters from run to run. Each frame goes as far
// as it can along one chain: load the statistics, find the leaderboard, fetch the player's entry, write
// changes.
class SteamPlatform : public Platform {
 public:
  explicit SteamPlatform(DesktopService& service) : _service(service) {}

  void UnlockAchievement(Achievement achievement) override;
  void CheckAndUpdateLeaderboardScore(int newScore) override;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  using GameId = DesktopService::GameId;

  void GetLeaderboard(std::string_view name);
  void DownloadPlayerLeaderboardScore();
  void GetPlayerDownloadedLeaderboardEntry(DesktopService::Handle entries);
  void UploadLeaderboardScore();
  void StoreStats();

  void OnUserStatsReceived(GameId game, ServiceResult result);
  void OnUserStatsStored(GameId game, ServiceResult result);
  void OnAchievementStored(GameId game, const DesktopService::StoredAchievement& stored) const;
  void OnLeaderboardFindResult(const DesktopService::FoundLeaderboard& result);
  void OnLeaderboardScoresDownloaded(const DesktopService::DownloadedScores& result);

  DesktopService& _service;
  GameId _gameId = 0;
  std::optional<DesktopService::Handle> _leaderboard;
  bool _requestedStats = false;
  bool _statsValid = false;
  bool _requestedLeaderboard = false;
  bool _requestedEntry = false;
  bool _storeStats = false;
};

}  // namespace bw
