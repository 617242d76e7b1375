// Plays each quest to its end in the running game, with a hero whom nothing can stop.

#include <map>

#include "characters/lifespan_tracker.h"
#include "encounters/event_view.h"
#include "loot/loot_factory.h"
#include "loot/loot_producer.h"
#include "places/landmarks/lair.h"
#include "places/towns/doom_tower.h"
#include "quests/quest_test.h"
#include "ui_kit/message_box.h"
#include "world/border/border_path.h"

namespace bw {
namespace {

using enum AreaKind;

// Runs quests to completion and checks that each is paid as often as it should be. Completed
// quests queue up in _owed, fame bonuses that reach the hero are matched against the head of that
// queue, and ExpectPaid reads the resulting counts.
class EveryQuestTest : public QuestTest {
 protected:
  // The base class goes first, since the lines after it reach into the game that it starts. Both
  // subscriptions are made before a test completes anything, so no completion or payment goes
  // unrecorded.
  void SetUp() override {
    QuestTest::SetUp();
    Player& hero = ThePlayer();
    hero.Life().AddLifespan(5000);
    hero.SetStrength(5000);
    hero.SetDamage(250);
    hero.SetTrait1(LootFactory::Create(EquipmentType::Flyer));
    Quests().QuestComplete.Subscribe(this, [this](const Quest* quest) { _owed.push_back(quest); });
    hero.StatBonusReceived.Subscribe(this, &EveryQuestTest::NotePayment);
  }

  // Stays for a turn, and fights and answers whatever comes.
  void Stay() {
    Settle();
    Press(Key::Space);
    // Two frames let the key press take effect. Without them the loop below could find the game
    // still waiting for the hero's move and end before the turn had begun.
    Frames(2);
    for (WaitForPlayer(); !Game().WaitingForPlayerMove(); WaitForPlayer()) {
      Wait(0.5F);
      // A blocking message box is looked for first, so Enter goes to the event view only when no
      // box stands in the way. The loop ends when the game waits for a move again.
      if (MessageBox::IsOpenAndBlocking()) {
        Answer();
      } else if (Game().GetEventView().Active()) {
        Press(Key::Enter);
      }
    }
  }
  void Visit(Node& node) {
    Teleport(node);
    Stay();
  }
  void VisitAll(AreaKind area, NodeType type) {
    for (Node* node : Area(area).FindNodes(type)) Visit(*node);
  }
  void Slay(Ref<Character> monster) {
    // A failed assertion leaves only this helper, and the test goes on.
    ASSERT_TRUE(monster);
    // Each round looks up the monster's node afresh, so one that has moved is followed, and the
    // reference is tested again because it may be empty after a fight. Twenty rounds bound the
    // loop. A monster that outlives them fails nothing here, but the ExpectPaid that follows in
    // the tests does.
    for (int fight = 0; fight < 20 && monster && !monster->Dead(); ++fight) Visit(*monster->HostNode());
  }
  Node& Build(NodeType type, AreaKind kind) {
    WorldArea& area = Area(kind);
    // Takes the place of the area's first build location. If the area has none left, at(0) throws
    // std::out_of_range and the test fails there.
    Node& built =
        area.PlaceNode(type, area.FindNodes(NodeType::BuildLocation).at(0)->WorldAreaCoords(), true);
    Settle();
    return built;
  }

  // The count runs from the start of the test, not from the previous call: a quest paid once in
  // each of two generations needs times = 2. A quest that was never paid reads as 0, because the
  // map's operator[] creates the missing entry.
  void ExpectPaid(const Quest& quest, int times = 1) {
    EXPECT_TRUE(quest.Complete()) << quest.GetName();
    EXPECT_EQ(_payments[&quest], times) << quest.GetName();
  }

 private:
  // A reward is fame of the right amount that reaches the hero while the quest is the next one owed.
  void NotePayment(const StatBonusPtr& bonus) {
    if (_owed.empty() || bonus->Type() != StatBonusType::Fame) return;
    // Only the head of the queue can be paid, so order counts. Say quests worth 500 and 1000 are
    // owed in that order and the 1000 arrives first: it is ignored, the 500 then pays the first
    // quest, and the second stays at 0 payments, which ExpectPaid reports.
    if (bonus->Value() != _owed.front()->CurrentFameReward()) return;
    ++_payments[_owed.front()];
    _owed.pop_front();
  }

  std::deque<const Quest*> _owed;
  std::map<const Quest*, int> _payments;
};

TEST_F(EveryQuestTest, Errands) {
  Node& ruin = *Area(Forest).FindNodes(NodeType::Ruin).front();
  Visit(ruin);
  EXPECT_TRUE(ruin.GetQuest()->Discovered());
  Visit(*ThePlayer().HomeTown());
  ExpectPaid(*ruin.GetQuest());

  VisitAll(Swamp, NodeType::Guild);
  VisitAll(Volcano, NodeType::Oracle);
  ExpectPaid(Find(QuestType::DeliverLetter));

  for (Node* pot : Area(Volcano).FindNodes(NodeType::OfferingPot)) {
    // Checked before each offering, the last included, so the quest may complete only with the
    // final pot. Every pot gets a new baby, whatever became of the one before.
    EXPECT_FALSE(Find(QuestType::DoomClock).Complete());
    ThePlayer().SetItem1(LootFactory::Create(EquipmentType::Baby));
    Visit(*pot);
  }
  ExpectPaid(Find(QuestType::DoomClock));
}

TEST_F(EveryQuestTest, Buildings) {
  Build(NodeType::Wonder, Forest);
  EXPECT_FALSE(Find(QuestType::BuildWonder).Complete()) << "it is the meadow's quest";
  Build(NodeType::Wonder, Meadow);
  ExpectPaid(Find(QuestType::BuildWonder));
  Build(NodeType::Cathedral, Swamp);
  ExpectPaid(Find(QuestType::BuildCathedral));
  Build(NodeType::Monument, Forest);
  // Two monuments, one payment: ExpectPaid asks for exactly one by default, so a second reward
  // would fail the test.
  Build(NodeType::Monument, Forest);
  ExpectPaid(Find(QuestType::BuildMonument));
}

TEST_F(EveryQuestTest, ASpecialTownAndARailway) {
  // Three farms make a ranch; not every town has room for them.
  for (const Town* town : Area(Forest).Towns()) {
    for (const Node* side : Area(Forest).GetNeighbors(*town)) {
      if (side->IsTownImprovement()) Area(Forest).PlaceNode(NodeType::Farm, side->WorldAreaCoords(), true);
    }
  }
  Stay();
  ExpectPaid(Find(QuestType::CraftTown));

  Node& origin = Build(NodeType::Station, Desert);
  Node& terminus = Build(NodeType::Station, Meadow);
  // The ticket is made at once instead of after the spawn delay. The origin has to be visited
  // first, because the hero picks up there the ticket that joins the terminus, which lies in
  // another area.
  origin.Producer()->SpawnLoot();
  Visit(origin);
  Visit(terminus);
  ExpectPaid(Find(QuestType::ConnectStations));
}

TEST_F(EveryQuestTest, ForestsOnceInEachGeneration) {
  const Quest& quest = Find(QuestType::ClearForests, Forest);
  Visit(*Area(Forest).FindNodes(NodeType::Forest).front());
  // One forest of the eight is done. The tour below visits those that remain and completes the
  // quest.
  EXPECT_TRUE(quest.GetDescription().ends_with(" (1/8)"));
  VisitAll(Forest, NodeType::Forest);
  ExpectPaid(quest);

  // A new generation reopens the same quest object, so the second tour brings its count to 2
  // rather than starting a new one.
  Game().AdvanceGeneration();
  Settle();
  EXPECT_FALSE(quest.Complete());
  VisitAll(Forest, NodeType::Forest);
  ExpectPaid(quest, 2);
}

TEST_F(EveryQuestTest, TheTreasuresOfTheDesertAndTheMeadow) {
  ThePlayer().SetItem1(LootFactory::Create(EquipmentType::Pickaxe));
  VisitAll(Desert, NodeType::Sand);
  ExpectPaid(Find(QuestType::ClearSand));
  VisitAll(Desert, NodeType::Oasis);
  ExpectPaid(Find(QuestType::FindOasis, Desert));

  ThePlayer().SetFame(10000);
  Area(Desert).OnDiscovered();
  Stay();
  VisitAll(Desert, NodeType::HiddenCave);
  VisitAll(Meadow, NodeType::SwordInStone);

  Game().AdvanceGeneration();
  Settle();
  ExpectPaid(Find(QuestType::HiddenCave));
  ExpectPaid(Find(QuestType::SwordInStone));
}

TEST_F(EveryQuestTest, LairsAgainWhenOneHasWoken) {
  const Quest& quest = Find(QuestType::ClearLairs, Forest);
  const std::vector<Lair*> lairs = Area(Forest).FindNodes<Lair>();
  for (Lair* lair : lairs) {
    // Slay asserts that there is a monster, so a lair without a leader is made to spawn one now,
    // whatever its usual timing.
    if (!lair->Leader()) lair->CheckSpawn(Game().CurrentYear(), /*bypassAndReset=*/true);
    Slay(lair->Leader());
  }
  ExpectPaid(quest);

  // Waking one of the two lairs takes back the completion. The other still counts, hence (1/2),
  // and killing the new leader pays the quest a second time.
  lairs[0]->CheckSpawn(Game().CurrentYear(), /*bypassAndReset=*/true);
  EXPECT_FALSE(quest.Complete());
  EXPECT_TRUE(quest.GetDescription().ends_with(" (1/2)"));
  Slay(lairs[0]->Leader());
  ExpectPaid(quest, 2);
}

// Each of these rewards falls due while a path carries the hero, which discards the turn's actions.
TEST_F(EveryQuestTest, Journeys) {
  for (WorldArea* area : Game().GetWorld().WorldAreas()) {
    // Visiting a border path carries the hero across, so touring the paths of all areas is enough
    // to discover the areas and complete the quests below.
    for (BorderPath* path : area->FindNodes<BorderPath>()) Visit(*path);
  }
  ExpectPaid(Find(QuestType::VisitAllWorlds));
  for (const AreaKind area : {Meadow, Desert, Island, Swamp, Volcano}) {
    ExpectPaid(Find(QuestType::DiscoverWorld, area));
  }
}

TEST_F(EveryQuestTest, Bosses) {
  Area(Meadow).OnDiscovered();
  Stay();
  // With the countdown set to one, the single generation that follows runs it out.
  Game().GetDoomTower()->SetGenerationsToDoom(1);
  Game().AdvanceGeneration();
  Settle();

  for (const WorldArea* area : Game().GetWorld().WorldAreas()) {
    // Asked before every fight, so the quest may complete only when the last boss falls.
    EXPECT_FALSE(Find(QuestType::KillAllBosses).Complete());
    Slay(area->Boss());
  }
  ExpectPaid(Find(QuestType::KillAllBosses));
  // The loop below checks whichever boss quests it finds and would pass with none, so their number
  // is pinned first.
  EXPECT_EQ(std::ranges::count(Quests().Quests(), QuestType::KillBoss, &Quest::Type), 6);
  for (const QuestPtr& quest : Quests().Quests()) {
    if (quest->Type() == QuestType::KillBoss) ExpectPaid(*quest);
  }
}

}  // namespace
}  // namespace bw
