/*
 * Plays loot through a running game: it is handed over by callouts that fly across the HUD, picked
 * up from the hero's node at the end of a turn, or yielded by a place's producer. Give covers the
 * first path and waits until the flight is over; StayATurn covers the second and waits until the
 * hero may act again. Tests that look at the moment in between call GiveToPlayer themselves and
 * keep its handle. The hero, his node and the game manager are shared state, looked up anew at
 * each use.
 */
#include "characters/player.h"
#include "core/game_manager.h"
#include "engine/ui/canvas.h"
#include "hud/fame_panel.h"
#include "loot/callouts/callout_host.h"
#include "loot/callouts/loot_callout_target.h"
#include "loot/loot_factory.h"
#include "loot/loot_host.h"
#include "loot/loot_producer.h"
#include "support/game_test.h"
#include "ui_kit/message_box.h"
#include "world/world_area.h"

namespace bw {
namespace {

using enum EquipmentType;

class LootInPlayTest : public GameTest {
 protected:
  static GameManager& Game() { return GameManager::Instance(); }
  static Node& Here() { return *ThePlayer().HostNode(); }

  static Node& Place(NodeType type) {
    WorldArea& area = *ThePlayer().HostWorldArea();
    return area.PlaceNode(type, area.EmptyCoords().front(), /*initialize=*/true);
  }
  static void Carry(std::initializer_list<EquipmentType> types) {
    for (const EquipmentType type : types) ThePlayer().ReceiveLoot(LootFactory::Create(type));
  }
  // Goes one year at a time, so that whatever counts years sees each of them instead of one jump.
  static void PassYears(int years) {
    for (int i = 0; i < years; ++i) Game().SetCurrentYear(Game().CurrentYear() + 1);
  }

  void Give(LootPtr loot) {
    const RoutineHandle flight = Game().HudCalloutHost().GiveToPlayer(std::move(loot));
    WaitUntil("the loot", [&] { return !flight.IsRunning(); });
  }
  // The two frames give the key press time to start the turn before the wait for its end begins.
  void StayATurn() {
    Press(Key::Space);
    Frames(2);
    WaitForPlayer();
  }
};

TEST_F(LootInPlayTest, FameCountsOnlyWhenItsCalloutHasLandedOnThePanel) {
  CalloutHost& host = Game().HudCalloutHost();
  const RoutineHandle flight = host.GiveToPlayer(LootFactory::Create(StatBonusType::Fame, 250));
  const Ref callout = host.Object().GetInChildren<Callout>();
  EXPECT_EQ(callout->GetText(), "+250");

  Vec2 lastSeen{0};
  // Polled while the callout flies. The Ref turns false once the callout is gone, so lastSeen ends
  // as the last position at which it existed, and up to then the fame must not have been added.
  WaitUntil("the landing", [&] {
    if (!callout) return true;
    EXPECT_EQ(ThePlayer().Fame(), 0);
    lastSeen = CanvasPosition(callout->Object());
    EXPECT_TRUE(kCanvasRect.Contains(lastSeen));
    return false;
  });
  EXPECT_LT(glm::distance(lastSeen, CanvasPosition(Game().GetFamePanel().CalloutTarget().Object())), 10);
  EXPECT_EQ(ThePlayer().Fame(), 250);
  EXPECT_FALSE(flight.IsRunning());
}

TEST_F(LootInPlayTest, ArmorHasNoSlotButReachesTheHeroAndNoCalloutOutlivesItsFlight) {
  CalloutHost& host = Game().HudCalloutHost();
  const int armor = ThePlayer().Armor();
  Give(LootFactory::Create(StatBonusType::Armor, 2));
  EXPECT_EQ(ThePlayer().Armor(), armor + 2);
  EXPECT_FALSE(host.Object().GetInChildren<Callout>());

  const RoutineHandle cut = host.GiveToPlayer(LootFactory::Create(StatBonusType::Money, 100));
  Frames(3);
  ASSERT_TRUE(host.Object().GetInChildren<Callout>());
  // Stopping the flight must remove the callout at once: no frame passes before the next check.
  cut.Stop();
  EXPECT_FALSE(host.Object().GetInChildren<Callout>());
}

TEST_F(LootInPlayTest, AHiddenHudGivesAtOnce) {
  Game().HudCanvas().SetVisible(false);
  // There is no wait here on purpose. With the HUD hidden, the book's trait must be in its slot
  // when the call returns.
  Game().HudCalloutHost().GiveToPlayer(LootFactory::Create(LootPackType::Book2));
  EXPECT_TRUE(ThePlayer().Trait1());
}

TEST_F(LootInPlayTest, ATradeRaisesGainsOnItsOwnGroundOnly) {
  struct Case {
    EquipmentType trait;
    NodeType place;
    int given, received;
  };
  // A matching trade adds half: 101 becomes 151.5 and the fraction is dropped, giving 151. A loss
  // of 100 stays 100, and the Engineer1 trait brings nothing extra on a farm.
  for (const Case& c :
       {Case{Engineer1, NodeType::GoldMine, 101, 151}, Case{Engineer1, NodeType::GoldMine, -100, -100},
        Case{Engineer1, NodeType::Farm, 100, 100}, Case{Farmer1, NodeType::Wonder, 100, 150}}) {
    ThePlayer().SetTrait1(LootFactory::Create(c.trait));
    Teleport(Place(c.place));
    // Cleared just before the gift, so that the balance afterwards is the gift alone and may also
    // be negative.
    ThePlayer().SetMoney(0);
    Give(LootFactory::Create(StatBonusType::Money, c.given));
    EXPECT_EQ(ThePlayer().Money(), c.received) << EnumName(c.trait) << " on " << EnumName(c.place);
  }
}

TEST_F(LootInPlayTest, AGravestoneGivesItsGoldAndLeavesWhatDoesNotFit) {
  Teleport(Place(NodeType::Empty));
  // The sword and the shield fill both item slots, so the key finds no room. Greedy is the trait
  // carried when 1000 gold turns into 1500.
  Carry({Greedy, Sword1, Shield1});
  const LootPackPtr grave = LootFactory::Create(LootPackType::Gravestone);
  const EquipmentPtr key = LootFactory::Create(EquipmentType::Key);
  grave->GetLoot() = {LootFactory::Create(StatBonusType::Money, 1000), key};
  Here().AddLoot(grave);
  ThePlayer().SetMoney(0);

  StayATurn();
  EXPECT_EQ(ThePlayer().Money(), 1500);
  // A second turn on the same node must not pay the gold again. What stays behind is the key
  // itself, no longer inside its pack.
  StayATurn();
  ASSERT_EQ(Here().LootHosts().size(), 1U);
  EXPECT_EQ(Here().LootHosts()[0]->GetLoot(), key);

  ThePlayer().SetItem2(nullptr);
  StayATurn();
  EXPECT_EQ(ThePlayer().Item2(), key);
  EXPECT_TRUE(Here().LootHosts().empty());
}

TEST_F(LootInPlayTest, AGiftWithoutRoomIsPutDown) {
  Carry({Sword1, Shield1});
  const EquipmentPtr raft = LootFactory::Create(Raft1);
  Give(raft);
  EXPECT_EQ(raft->HostNode(), &Here());
}

TEST_F(LootInPlayTest, ABookAsksWhichTraitToForgetAndTheTurnWaits) {
  Teleport(Place(NodeType::Empty));
  Carry({Chief, Flyer});
  const LootPackPtr book = LootFactory::Create(LootPackType::Book2);
  Here().AddLoot(book);

  StayATurn();
  ASSERT_TRUE(MessageBox::IsOpenAndBlocking());
  EXPECT_TRUE(Game().ExecutingActions());
  // Both trait slots are taken, and this answer gives up the second one. Until it comes, the turn
  // counts as still executing its actions.
  Answer(1);
  Settle();
  EXPECT_EQ(ThePlayer().Trait2(), book->GetLoot()[0]);
  EXPECT_TRUE(Here().LootHosts().empty());
}

TEST_F(LootInPlayTest, AProducerReplacesItsYieldAndNoticesOnlyARealPickUp) {
  Node& farm = Place(NodeType::Farm);
  auto& producer = dynamic_cast<StatBonusProducer&>(*farm.Producer());
  int produced = 0;
  int pickedUp = 0;
  producer.LootProduced.Subscribe(this, [&] { ++produced; });
  producer.LootPickedUp.Subscribe(this, [&] { ++pickedUp; });
  producer.StartProduction();
  producer.SetSpawnDelay(3);

  // With a delay of 3, nothing is due after 2 years, and after 6 years there have been two yields.
  // The second takes the place of the first, so one host is left, and that replacement must not
  // count as a pick-up.
  PassYears(2);
  EXPECT_EQ(produced, 0);
  PassYears(4);
  EXPECT_EQ(produced, 2);
  EXPECT_EQ(pickedUp, 0);
  ASSERT_EQ(farm.LootHosts().size(), 1U);
  farm.RemoveLoot(0);
  EXPECT_EQ(pickedUp, 1);

  // A yield that is due waits until there is something to yield.
  producer.SetStatValue(0);
  // Four years are one more than the delay. Had the count begun again at the due year, the single
  // year that follows would be too early for a yield.
  PassYears(4);
  producer.SetStatValue(50);
  PassYears(1);
  EXPECT_EQ(dynamic_cast<StatBonus&>(*farm.LootHosts().at(0)->GetLoot()).Value(), 50);
}

TEST_F(LootInPlayTest, AProducerKnowsItsYieldAgainAfterALoad) {
  const Coords cell = Place(NodeType::Farm).WorldAreaCoords();
  // Looks the node up at each call, because StartGame below builds the game anew and a reference
  // kept from before would no longer be valid.
  const auto farm = [&]() -> Node& { return *ThePlayer().HostWorldArea()->GetNodeAt(cell); };
  farm().AddLoot(LootFactory::Create(Raft1));
  farm().Producer()->SpawnLoot();
  StayATurn();
  const int wait = farm().Producer()->YearsUntilSpawn();

  StartGame();
  EXPECT_EQ(farm().Producer()->YearsUntilSpawn(), wait);
  // The producer must replace its own earlier yield and leave the raft alone. If it had lost track
  // of that yield, there would be three hosts instead of two.
  farm().Producer()->SpawnLoot();
  ASSERT_EQ(farm().LootHosts().size(), 2U);
  EXPECT_TRUE(std::dynamic_pointer_cast<Equipment>(farm().LootHosts()[0]->GetLoot()));
}

}  // namespace
}  // namespace bw
