/*
 * Tests the Android and iOS platforms against one fake service that notes calls and keeps the
 * callbacks for sign-in, scores, descriptions and achievement states. A test changes the
 * platform's counters, has the conditions checked, and compares what was sent. Because answers
 * come only on demand, the tests can also show what happens before sign-in, after a refusal, and
 * when a late answer contradicts what the platform has already recorded.
 */
#include "store/mobile/android_platform.h"
#include "store/mobile/ios_platform.h"
#include "store/store_test.h"

namespace bw {
namespace {

using enum Achievement;

// Answers only when the test tells it to.
struct FakeSocialService : AndroidService, iOSService, CallRecorder {
  void Activate() override { Note("activate"); }
  void Authenticate(Answer<bool> answer) override {
    Note("authenticate");
    signIn = answer;
  }
  void LoadAchievementDescriptions(Answer<std::vector<AchievementDescription>> answer) override {
    Note("descriptions");
    describe = answer;
  }
  void LoadAchievements(Answer<std::vector<AchievementState>> answer) override {
    Note("states");
    tellStates = answer;
  }
  void ReportScore(std::int64_t score, std::string_view board, Answer<bool> answer) override {
    Note("score {} {}", score, board);
    confirmScore = answer;
  }
  void ReportProgress(std::string_view id, double percent) override { Note("{} {}", id, percent); }
  // The iOS form of a report, with a banner flag; Android reports through ReportProgress. The
  // noted lines differ accordingly, as in "id 100 true" and "id 100".
  void ReportAchievement(std::string_view id, float percent, bool banner) override {
    Note("{} {} {}", id, percent, banner);
  }
  void ShowLeaderboardUI() override { Note("leaderboard"); }
  void ShowAchievementsUI() override { Note("achievements"); }
  void OpenLink(std::string_view link) override { Note("open {}", link); }

  Answer<bool> signIn;
  Answer<bool> confirmScore;
  Answer<std::vector<AchievementDescription>> describe;
  Answer<std::vector<AchievementState>> tellStates;
};

class MobilePlatformTest : public StoreTest {
 protected:
  Platform& StartAndroid() {
    // The names of the enum values serve as store ids here, which is why the Android tests expect
    // ids such as ACH_QUEST_BOSS.
    return Put<AndroidPlatform>({}, service, MobileStore{kEnumNames<Achievement>, "board", ""});
  }
  Platform& StartIos() { return Put<iOSPlatform>({}, service, "https://example.org/rate"); }

  FakeSocialService service;
};

TEST_F(MobilePlatformTest, EachAchievementUnlocksOnceAtItsMarkUnderItsIdBeforeAnyAnswer) {
  // Each row names a counter of the platform, the value at which the achievement unlocks, and its
  // id in the store. Rows that share a counter must rise, since the loop never resets one.
  const std::tuple<int Platform::*, int, std::string> marks[] = {
      {&Platform::Fame, 2000, "Earn_2000_Fame"},
      {&Platform::Fame, 5000, "Earn_5000_Fame"},
      {&Platform::Fame, 10000, "Earn_10000_Fame"},
      {&Platform::Fame, 20000, "Earn_20000_Fame"},
      {&Platform::Fame, 30000, "Earn_30000_Fame"},
      {&Platform::AnyBossKilled, 1, "Kill_A_Boss_Monster"},
      {&Platform::MonumentBuilt, 1, "Build_A_Monument"},
      {&Platform::FinalBossKilled, 1, "Kill_The_End_Boss"},
      {&Platform::TotalWorldsVisited, 6, "World_Traveler"},
      {&Platform::Gold, 20000, "Earn_20000_Gold"},
      {&Platform::Generations, 5, "5_Generations"},
      {&Platform::Generations, 10, "10_Generations"},
      {&Platform::Generations, 20, "20_Generations"},
      {&Platform::Generations, 30, "30_Generations"},
      {&Platform::Generations, 50, "50_Generations"}};
  Platform& platform = StartIos();
  // Drops the calls made at the start, so that the first row begins with an empty record.
  service.Calls();
  for (const auto& [counter, mark, id] : marks) {
    // For the first row fame is 1999 and nothing may be sent; at 2000 exactly one report goes out.
    // The second row then sets 4999, which is past the first mark as well, and the silence there
    // shows that an unlocked achievement is not reported again.
    platform.*counter = mark - 1;
    platform.CheckAchievementConditions();
    EXPECT_EQ(service.Calls(), Lines{}) << id;
    platform.*counter = mark;
    platform.CheckAchievementConditions();
    EXPECT_EQ(service.Calls(), Lines{id + " 100 true"});
  }
}

TEST_F(MobilePlatformTest, LateAnswersOverruleTheRecordsAndUnknownIdsAreSkipped) {
  Platform& platform = StartAndroid();
  service.signIn(true);
  EXPECT_EQ(service.Calls(), (Lines{"activate", "authenticate", "descriptions", "states"}));
  platform.MonumentBuilt = 1;
  platform.CheckAchievementConditions();
  EXPECT_EQ(service.Calls(), Lines{"ACH_QUEST_MONUMENT 100"});

  // The service has the last word: the monument, unlocked locally a moment ago, is locked again,
  // and the boss becomes unlocked. The id of another game matches no record and is passed over.
  service.tellStates({{.id = "Of_Another_Game", .completed = true},
                      {.id = "ACH_QUEST_MONUMENT", .completed = false},
                      {.id = "ACH_QUEST_BOSS", .completed = true}});
  // The second description is empty and matches no achievement, so the remaining records keep what
  // they had.
  service.describe({{.id = "ACH_QUEST_BOSS", .achievedDescription = "Slain"}, {}});
  EXPECT_EQ(platform.Record(ACH_QUEST_BOSS).Description, "Slain");
  EXPECT_EQ(platform.Record(ACH_FAME_TIER_1).Name, "Title");
  EXPECT_FALSE(platform.Record(ACH_FAME_TIER_1).Achieved);

  platform.AnyBossKilled = 1;
  platform.CheckAchievementConditions();
  // The boss is already unlocked by the service's answer, so its counter sends nothing. The
  // monument counter is still 1 but its record was taken back, so it is reported anew.
  EXPECT_EQ(service.Calls(), Lines{"ACH_QUEST_MONUMENT 100"});
}

TEST_F(MobilePlatformTest, RefusalsAreLoggedAndOnlyABetterScoreIsReported) {
  Platform& platform = StartAndroid();
  service.Calls();
  service.signIn(false);
  // A score goes out only if it beats the best so far: 0 does not, the first 2000 does, the second
  // only equals it and 1500 is lower. That leaves one report, which is sent although the sign-in
  // was refused.
  for (const int fame : {0, 2000, 2000, 1500}) platform.ReportFinalFame(fame);
  service.confirmScore(false);
  EXPECT_EQ(service.Calls(), (Lines{"score 2000 board", "ACH_FAME_TIER_1 100"}));
  EXPECT_TRUE(Logged("Failed to authenticate"));
  EXPECT_TRUE(Logged("Failed to report score"));
}

TEST_F(MobilePlatformTest, OnlyAStorePageThatExistsIsOpened) {
  Platform& withoutPage = StartAndroid();
  Platform& withPage = StartIos();
  // Both platforms share the service, so the calls from their start are cleared before the links
  // are tried.
  service.Calls();
  withoutPage.OpenRateGame();
  withPage.OpenRateGame();
  EXPECT_EQ(service.Calls(), Lines{"open https://example.org/rate"});
}

}  // namespace
}  // namespace bw
