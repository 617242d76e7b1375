/*
 * Implements the desktop store's interface on top of the ledger that LocalService loads. Short
 * answers are given here, and those that must save or reply later are in the source file.
 */
#pragma once

#include "store/desktop/desktop_service.h"
#include "store/local/local_service.h"

namespace bw {

// The local service behind the desktop platform. The player is alone on its one leaderboard.
class LocalDesktopService : public LocalService, public DesktopService {
 public:
  explicit LocalDesktopService(GameId appId) : _appId(appId) {}

  // There is no client to wait for, so the platform's checks pass from the start.
  bool Initialized() const override { return true; }
  std::string PersonaName() const override { return "Local player"; }
  GameId AppId() const override { return _appId; }

  bool RequestCurrentStats() override;
  bool StoreStats() override;

  std::optional<int> GetStat(std::string_view name) const override;
  // Changes memory only; the file follows when the ledger is next saved.
  void SetStat(std::string_view name, int value) override { _ledger.statistics[std::string(name)] = value; }
  std::optional<bool> GetAchievement(std::string_view name) const override;
  std::string GetAchievementDisplayAttribute(std::string_view name, std::string_view key) const override;
  void SetAchievement(std::string_view name) override;

  Handle FindOrCreateLeaderboard(std::string_view name, Answer<FoundLeaderboard> answer) override;
  Handle DownloadOwnLeaderboardEntry(Handle leaderboard, Answer<DownloadedScores> answer) override;
  std::optional<LeaderboardEntry> GetDownloadedLeaderboardEntry(Handle entries, int index) const override;
  Handle UploadLeaderboardScore(Handle leaderboard, int score, Answer<UploadedScore> answer) override;

 private:
  // Counts up before returning, so the first handle is 1 and 0 stays the mark of an unset one.
  Handle NewHandle() { return ++_lastHandle; }
  int Rank() const { return _ledger.bestScore ? 1 : 0; }

  GameId _appId;
  Handle _lastHandle = 0;
  // Unlocked since the last successful StoreStats, which announces them.
  std::vector<std::string> _unstoredAchievements;
};

}  // namespace bw
