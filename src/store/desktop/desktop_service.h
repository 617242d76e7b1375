#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/enum.h"
#include "engine/base/event.h"

namespace bw {

BW_ENUM(ServiceResult, OK, Fail, InvalidParam)

// What the game needs of the desktop store's client: statistics, achievements and one leaderboard. Requests
// are answered later, on the game's thread. The events are the client's and may concern any game.
class DesktopService {
 public:
  using GameId = std::uint64_t;
  // Stands for a call under way, a leaderboard or a set of downloaded entries.
  using Handle = std::uint64_t;
  template <typename T>
  using Answer = std::function<void(const T&)>;

  struct FoundLeaderboard {
    Handle leaderboard = 0;
    bool found = false;
  };
  struct DownloadedScores {
    Handle leaderboard = 0;
    Handle entries = 0;
    int count = 0;
  };
  struct LeaderboardEntry {
    std::uint64_t userId = 0;
    int globalRank = 0;
    int score = 0;
    int detailsCount = 0;
    Handle attachment = 0;
  };
  struct UploadedScore {
    bool success = false;
    Handle leaderboard = 0;
    int score = 0;
    bool scoreChanged = false;
    int newGlobalRank = 0;
    int previousGlobalRank = 0;
  };
  struct StoredAchievement {
    std::string name;
    int currentProgress = 0;
    // 0 for an unlock.
    int maxProgress = 0;
  };

  virtual ~DesktopService() = default;

  virtual bool Initialized() const = 0;
  virtual std::string PersonaName() const = 0;
  virtual GameId AppId() const = 0;

  // These two say whether the request could be sent.
  virtual bool RequestCurrentStats() = 0;
  virtual bool StoreStats() = 0;

  // They work on the client's copy, which StoreStats sends. A name that the service lacks reads as none.
  virtual std::optional<int> GetStat(std::string_view name) const = 0;
  virtual void SetStat(std::string_view name, int value) = 0;
  virtual std::optional<bool> GetAchievement(std::string_view name) const = 0;
  virtual std::string GetAchievementDisplayAttribute(std::string_view name, std::string_view key) const = 0;
  virtual void SetAchievement(std::string_view name) = 0;

  // A new leaderboard shows plain numbers, the highest first.
  virtual Handle FindOrCreateLeaderboard(std::string_view name, Answer<FoundLeaderboard> answer) = 0;
  // The player's own entry, without its neighbours.
  virtual Handle DownloadOwnLeaderboardEntry(Handle leaderboard, Answer<DownloadedScores> answer) = 0;
  virtual std::optional<LeaderboardEntry> GetDownloadedLeaderboardEntry(Handle entries, int index) const = 0;
  // Replaces the player's score, even a better one.
  virtual Handle UploadLeaderboardScore(Handle leaderboard, int score, Answer<UploadedScore> answer) = 0;

  Event<GameId, ServiceResult> UserStatsReceived;
  Event<GameId, ServiceResult> UserStatsStored;
  Event<GameId, const StoredAchievement&> UserAchievementStored;
  Event<bool> GameOverlayActivated;
};

}  // namespace bw
