/*
 * Follows quest items from the place that hands them out to the town or oracle that takes them,
 * with drops, new generations and saves in between. A source lets go of its item on a visit and
 * counts as cleared until that item returns or a new generation brings another. Items are compared
 * by pointer, which tells a ruin's present idol from an earlier one still in the hero's hands. The
 * order of visits matters: the first idol goes into Item1 and the second into Item2.
 */
#include "places/clearable/node_cleared_handler.h"
#include "places/landmarks/guild.h"
#include "places/landmarks/oracle.h"
#include "places/place_test.h"
#include "places/towns/town.h"
#include "quests/quest.h"
#include "quests/quest_manager.h"
#include "ui_kit/message_box.h"
#include "world/fog/clouds.h"

namespace bw {
namespace {

class DeliveryTest : public PlaceTest {
 protected:
  // A place put down by a test does not bring its quest into the quest manager, so it is added
  // here by hand.
  Ruin& PutSource(NodeType type, Coords cell) {
    auto& place = Put<Ruin>(type, cell);
    Game().GetQuestManager().AddQuest(place.GetQuest(), &Area());
    return place;
  }

  // The size check must come before front, which is undefined on an empty list.
  static bool HoldsItsItem(const Ruin& ruin) {
    return !ruin.ClearedHandler()->Cleared() && ruin.LootHosts().size() == 1 &&
           ruin.LootHosts().front()->GetLoot() == ruin.Idol();
  }
};

TEST_F(DeliveryTest, AnIdolGoesHomeFromAnywhereButATown) {
  Ruin& ruin = PutSource(NodeType::Ruin, East());
  Ruin& other = PutSource(NodeType::Ruin, West());
  Visit(other);
  Visit(ruin);
  EXPECT_EQ(ThePlayer().Item2(), ruin.Idol());
  EXPECT_TRUE(ruin.ClearedHandler()->Cleared());

  Teleport(other);
  // Index 1 is Item2, the idol of the first ruin. Dropped on the other ruin's ground, it must
  // return to its own place and not stay there.
  ThePlayer().DropItem(1);
  EXPECT_TRUE(HoldsItsItem(ruin));
  EXPECT_TRUE(other.LootHosts().empty());

  Visit(*Area().Towns().front());
  EXPECT_TRUE(other.GetQuest()->Complete());
  EXPECT_FALSE(ruin.GetQuest()->Complete());
  EXPECT_FALSE(other.Idol());
  other.OnNewGenerationStarted();
  // The delivered idol is gone for good, so the new generation needs a new one, tied to the same
  // quest.
  EXPECT_TRUE(HoldsItsItem(other));
  EXPECT_EQ(other.Idol()->GetQuest(), other.GetQuest());
}

TEST_F(DeliveryTest, AnIdolCarriedIntoTheNextGenerationStillCounts) {
  Ruin& ruin = PutSource(NodeType::Ruin, East());
  Visit(ruin);
  Teleport(At(Middle()));
  ruin.OnNewGenerationStarted();
  EXPECT_TRUE(HoldsItsItem(ruin));
  // Two idols of one ruin now exist: the old one with the hero and a new one at home. Delivering
  // the old one after the reload must complete the quest and leave the new one lying.
  EXPECT_NE(ThePlayer().Item1(), ruin.Idol());

  Reload();
  Visit(*Area().Towns().front());
  EXPECT_TRUE(At(East()).GetQuest()->Complete());
  EXPECT_TRUE(HoldsItsItem(dynamic_cast<Ruin&>(At(East()))));
}

TEST_F(DeliveryTest, ASaveKnowsACarriedIdolFromASoldOne) {
  Visit(PutSource(NodeType::Ruin, West()));
  Visit(PutSource(NodeType::Ruin, East()));
  Teleport(At(Middle()));
  // Stands for a sale: the west idol vanishes without going home. After the reload its ruin must
  // have none, while the carried east idol must still know its ruin.
  ThePlayer().SetItem1(nullptr);

  Reload();

  EXPECT_FALSE(dynamic_cast<Ruin&>(At(West())).Idol());
  ThePlayer().DropItem(1);
  EXPECT_TRUE(HoldsItsItem(dynamic_cast<Ruin&>(At(East()))));
}

TEST_F(DeliveryTest, TheGuildShowsTheOracleWhoAnswersEveryLetter) {
  Ruin& guild = PutSource(NodeType::Guild, East());
  auto& oracle = *Game().GetWorld().FindNode<Oracle>();
  Step(Key::Right);
  EXPECT_TRUE(oracle.HostWorldArea()->GetClouds().IsOpen(oracle.WorldAreaCoords()));
  WaitForToast("Letter");

  // A second letter that comes from no guild, so the oracle has two to answer.
  Give(EquipmentType::Letter);
  Teleport(Put(NodeType::Oracle, West()));
  Press(Key::Space);
  for (int letter = 0; letter < 2; ++letter) {
    WaitForPlayer();
    ASSERT_TRUE(MessageBox::IsOpenAndBlocking());
    EXPECT_EQ(MessageBox::Current().title, Localize("Oracle Wisdom Title"));
    Answer();
  }
  Settle();
  EXPECT_FALSE(ThePlayer().HasEquipment(EquipmentType::Letter));
  // Two letters are answered, but the fame is that of one quest: the spare letter earns nothing.
  EXPECT_EQ(ThePlayer().Fame(), guild.GetQuest()->FameReward());
  EXPECT_FALSE(guild.Idol());
}

}  // namespace
}  // namespace bw
