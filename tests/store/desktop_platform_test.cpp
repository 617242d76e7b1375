/*
 * Tests the desktop platform against a fake service that notes each call and holds back its
 * answers until a test gives them. Connecting is a chain: request the stats, find the leaderboard
 * once they arrive, then download the hero's own entry. After that, changed counters are written
 * back and stored. The tests step through frames and compare the calls noted in them, so both a
 * missing call and one too many fail.
 */
#include "store/desktop/steam_platform.h"
#include "store/store_test.h"

namespace bw {
namespace {

// Events for another game are raised with this id plus one, and the platform has to ignore them.
constexpr DesktopService::GameId kOurGame = 7;

// Answers only when the test tells it to.
struct FakeDesktopService : DesktopService, CallRecorder {
  bool Initialized() const override { return running; }
  std::string PersonaName() const override { return "Tester"; }
  GameId AppId() const override { return kOurGame; }
  bool RequestCurrentStats() override {
    Note("request");
    // False means that the request could not be sent, which the platform takes as a reason to try
    // again in the next frame.
    return sending;
  }
  bool StoreStats() override {
    Note("store");
    return sending;
  }
  std::optional<int> GetStat(std::string_view name) const override {
    return stats.contains(std::string(name)) ? std::optional(stats.at(std::string(name))) : std::nullopt;
  }
  void SetStat(std::string_view name, int value) override { stats[std::string(name)] = value; }
  std::optional<bool> GetAchievement(std::string_view name) const override {
    // This one achievement counts as unlocked already and every other as known but locked. The
    // result is never empty.
    return name == "ACH_QUEST_BOSS";
  }
  std::string GetAchievementDisplayAttribute(std::string_view /*name*/, std::string_view key) const override {
    return std::string(key);
  }
  void SetAchievement(std::string_view name) override { Note("{}", name); }
  Handle FindOrCreateLeaderboard(std::string_view name, Answer<FoundLeaderboard> answer) override {
    Note("find {}", name);
    // Kept rather than called, so a test can answer late, or more than once with different
    // results.
    find = answer;
    return 1;
  }
  Handle DownloadOwnLeaderboardEntry(Handle board, Answer<DownloadedScores> answer) override {
    Note("download {}", board);
    download = answer;
    return 2;
  }
  std::optional<LeaderboardEntry> GetDownloadedLeaderboardEntry(Handle /*entries*/,
                                                                int /*index*/) const override {
    // Stays empty until a test sets it, which stands for an entry that was announced but cannot be
    // read.
    return entry;
  }
  Handle UploadLeaderboardScore(Handle board, int score, Answer<UploadedScore> /*answer*/) override {
    Note("upload {} {}", board, score);
    return 3;
  }

  bool running = true;
  bool sending = true;
  std::map<std::string, int> stats{{"TOP_FAME", 900}, {"ANY_BOSS_KILLED", 2}};
  std::optional<LeaderboardEntry> entry;
  Answer<FoundLeaderboard> find;
  Answer<DownloadedScores> download;
};

class DesktopPlatformTest : public StoreTest {
 protected:
  // Returns what was noted since the previous look, so every expectation covers only its own
  // frames.
  Lines CallsOfThreeFrames() {
    Wait(3 * Engine::kFrameTime);
    return service.Calls();
  }

  void Connect() {
    service.UserStatsReceived.Raise(kOurGame, ServiceResult::OK);
    // The platform asks for the leaderboard in this frame. Before that, find holds no callback to
    // answer with.
    Frame();
    service.find({.leaderboard = 5, .found = true});
    CallsOfThreeFrames();
  }

  // Must be declared before platform: members are initialized in order of declaration, and the
  // platform is built with a reference to the service.
  FakeDesktopService service;
  Platform& platform = Put<SteamPlatform>({}, service);
};

TEST_F(DesktopPlatformTest, EachLinkOfTheChainWaitsForTheAnswerBeforeIt) {
  service.sending = false;
  // While sending fails, every frame tries again: three frames, three requests. Once one is sent,
  // the platform waits for its answer, so the next three frames show a single request.
  EXPECT_EQ(CallsOfThreeFrames(), Lines(3, "request"));
  service.sending = true;
  EXPECT_EQ(CallsOfThreeFrames(), Lines{"request"});

  service.UserStatsReceived.Raise(kOurGame + 1, ServiceResult::OK);
  service.UserStatsReceived.Raise(kOurGame, ServiceResult::Fail);
  EXPECT_EQ(CallsOfThreeFrames(), Lines{});
  service.UserStatsReceived.Raise(kOurGame, ServiceResult::OK);
  EXPECT_EQ(CallsOfThreeFrames(), Lines{"find Top Fame Score"});
  EXPECT_EQ(platform.AnyBossKilled, 2);
  EXPECT_TRUE(platform.Record(Achievement::ACH_QUEST_BOSS).Achieved);

  // Without a leaderboard there is nowhere to send the score, so the chain halts here. A later
  // answer that finds the board lets it go on to the download.
  service.find({.found = false});
  platform.CheckAndUpdateLeaderboardScore(5000);
  EXPECT_EQ(CallsOfThreeFrames(), Lines{});
  service.find({.leaderboard = 5, .found = true});
  EXPECT_EQ(CallsOfThreeFrames(), Lines{"download 5"});
}

TEST_F(DesktopPlatformTest, OnlyAnEntryThatCanBeReadReplacesTheStoredFame) {
  Connect();
  service.download({.count = 0});
  // The first answer has no entries and the second announces one that the service cannot return.
  // Neither may overwrite the stored 900.
  service.download({.count = 1});
  EXPECT_EQ(platform.Fame, 900);
  service.entry = {.score = 1200};
  service.download({.count = 1});
  EXPECT_EQ(platform.Fame, 1200);
}

TEST_F(DesktopPlatformTest, AChangeIsWrittenOnceAndRetriedUntilItIsSent) {
  Connect();
  service.sending = false;
  platform.CheckAndUpdateLeaderboardScore(2000);
  // The first of the three frames uploads, unlocks and tries to store. The next two only repeat
  // the refused store, without a second upload or unlock.
  EXPECT_EQ(CallsOfThreeFrames(), (Lines{"upload 5 2000", "ACH_FAME_TIER_1", "store", "store", "store"}));
  service.sending = true;
  platform.CheckAndUpdateLeaderboardScore(2000);
  // The score is no better than before, so nothing new is uploaded. The pending store goes through
  // in the first frame and is not repeated.
  EXPECT_EQ(CallsOfThreeFrames(), Lines{"store"});
  // The platform writes its other counters too, so the two stats present at the start have become
  // seven.
  EXPECT_EQ(service.stats.size(), 7);
  EXPECT_EQ(service.stats["TOP_FAME"], 2000);
}

TEST_F(DesktopPlatformTest, AWriteRefusedAsInvalidIsReadBack) {
  Connect();
  platform.AnyBossKilled = 99;
  service.UserStatsStored.Raise(kOurGame + 1, ServiceResult::InvalidParam);
  service.UserStatsStored.Raise(kOurGame, ServiceResult::Fail);
  // Neither another game's event nor an ordinary failure may discard the local value. Only
  // InvalidParam for our own game replaces it with the 2 that the service holds.
  EXPECT_EQ(platform.AnyBossKilled, 99);
  service.UserStatsStored.Raise(kOurGame, ServiceResult::InvalidParam);
  EXPECT_EQ(platform.AnyBossKilled, 2);
}

TEST_F(DesktopPlatformTest, NothingIsSentOrUnlockedWithoutTheClient) {
  // Connects first, so that the silence below is due to the stopped client and not to an
  // unfinished chain.
  Connect();
  service.running = false;
  platform.MonumentBuilt = 1;
  platform.ReportFinalFame(5000);
  EXPECT_EQ(CallsOfThreeFrames(), Lines{});
  EXPECT_FALSE(platform.Record(Achievement::ACH_QUEST_MONUMENT).Achieved);
}

}  // namespace
}  // namespace bw
