/*
 * Checks that events in the running game reach the store: a turn, a new generation, the hero's
 * death and finished quests must show up as achievements, counters or the best score in the
 * ledger. Another test opens the options menu in desktop and mobile form and checks which store
 * buttons it offers and what they say.
 */
#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "core/game_manager.h"
#include "engine/text/localization.h"
#include "quests/checklist_quest.h"
#include "store/local/ledger.h"
#include "store/platform.h"
#include "support/game_test.h"
#include "ui_kit/message_box.h"
#include "world/world.h"

namespace bw {
namespace {

using GameReportsTest = GameTest;

bool Achieved(Achievement achievement) { return Platform::Instance()->Record(achievement).Achieved; }

TEST_F(GameReportsTest, TurnsGenerationsAndDeathReachTheStore) {
  ThePlayer().SetMoney(20000);
  ThePlayer().SetFame(2000);
  // Money and fame were only set on the hero. It is the passing turn that hands them to the
  // platform.
  Press(Key::Space);
  Settle();
  EXPECT_TRUE(Achieved(Achievement::ACH_GOLD_TIER_1) && Achieved(Achievement::ACH_FAME_TIER_1));

  // The first generation mark is five, so advancing from four just reaches it.
  GameManager::Instance().SetCurrentGeneration(4);
  GameManager::Instance().AdvanceGeneration();
  EXPECT_TRUE(Achieved(Achievement::ACH_GENERATIONS_TIER_1));

  ThePlayer().SetFame(5000);
  // The hero dies of age. No turn has passed since fame rose to 5000, so it is the death that must
  // report it and write it to the ledger.
  ThePlayer().Life().SetLifespan(1);
  Frames();
  EXPECT_EQ(Ledger::Load().bestScore, 5000);
  EXPECT_TRUE(Ledger::Load().achievements.contains("ACH_FAME_TIER_2"));
}

TEST_F(GameReportsTest, QuestsReachTheStore) {
  const World& world = *GameManager::Instance().Parts().gameWorld;
  WorldArea& forest = *world.FindArea(AreaKind::Forest);
  forest.PlaceNodesRandomly(NodeType::Monument, 1);
  EXPECT_TRUE(Achieved(Achievement::ACH_QUEST_MONUMENT));

  forest.Boss()->Life().SetLifespan(0);
  EXPECT_TRUE(Achieved(Achievement::ACH_QUEST_BOSS));
  // An ordinary boss must not count as the end boss.
  EXPECT_FALSE(Achieved(Achievement::ACH_QUEST_END_BOSS));

  world.VisitAllWorldsQuest()->Reset();
  // After a reset the quest still counts one area, so the total restarts at 1 and not at 0.
  // Checking every area then brings it up to the mark.
  EXPECT_EQ(Platform::Instance()->TotalWorldsVisited, 1);
  for (const WorldArea* area : world.WorldAreas()) world.VisitAllWorldsQuest()->OnItemChecked(area);
  EXPECT_TRUE(Achieved(Achievement::ACH_QUEST_ALL_WORLDS));
}

TEST(StoreButtonsTest, OnlyThoseThatDoSomethingAreOffered) {
  for (const bool mobile : {false, true}) {
    Driver driver({.mobile = mobile});
    driver.Click("Tap to Start");
    driver.Click("icons/options");
    driver.WaitUntil("the options", [] { return Driver::FindReachable("Credits") != nullptr; });
    EXPECT_EQ(Driver::FindReachable("Rate") != nullptr, Platform::Instance()->CanRateGame());
    EXPECT_EQ(Driver::FindReachable("Leaderboard") != nullptr, mobile);
    // The messages below belong to buttons that are offered on mobile only.
    if (!mobile) continue;
    driver.Click("Achievements");
    // A fresh start: none of the 15 achievements is unlocked.
    EXPECT_EQ(MessageBox::Current().message, Localize("Achievements Message", 0, 15));
    driver.Answer();
    driver.Click("Leaderboard");
    EXPECT_EQ(MessageBox::Current().message, Localize("Leaderboard Message", 0));
    EXPECT_EQ(driver.Problems(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace bw
