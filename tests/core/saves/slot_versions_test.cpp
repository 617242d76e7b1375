#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "core/game_manager.h"
#include "core/saves/hand_made_slot.h"
#include "core/saves/save_load_manager.h"
#include "places/improvements/bank.h"
#include "places/towns/town.h"
#include "playtest/bot/bot.h"
#include "quests/quest.h"
#include "support/game_test.h"
#include "world/world.h"

namespace bw {
namespace {

class SlotVersionTest : public AppTest, public testing::WithParamInterface<int> {};

TEST_P(SlotVersionTest, AHandMadeFileLoadsAsTheSameGameAndPlaysOn) {
  const int version = GetParam();
  ASSERT_TRUE(TryLoad(HandMadeSlot(version)));
  GameManager& game = GameManager::Instance();
  EXPECT_EQ(game.CurrentYear(), 89);
  EXPECT_EQ(game.Totals(), (RunTotals{5, 6, 7, 8, 9}));
  EXPECT_EQ(ThePlayer().Name(), "Ida");
  EXPECT_EQ(ThePlayer().Life().RemainingLife(), 40);
  EXPECT_EQ(ThePlayer().HomeTown()->Owner(), &ThePlayer());
  EXPECT_EQ(game.PlayerHostWorldArea()->Boss()->Name(), "Old Soot");
  EXPECT_TRUE(game.Parts().gameWorld->CraftATownQuest()->Discovered());

  // The first two versions leave names and the contents of packs to the dice.
  if (version >= 3) {
    if (version < 7) game.GetWorld().FindNode<Bank>()->SetBalance(40'000);
    EXPECT_TRUE(SaveLoadManager::SaveToBytes(game) == HandMadeSlot(7));
  }
  Bot(*this, {.turns = 5}).PlayOn();
}

// There is no version 8 yet: a later file is read as ours.
INSTANTIATE_TEST_SUITE_P(Every, SlotVersionTest, testing::Range(1, 9));

}  // namespace
}  // namespace bw
