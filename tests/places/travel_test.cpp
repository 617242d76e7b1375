/*
 * Plays travel by rail and by air in the running game: two stations are joined by a ticket or
 * directly, one of them is then lost, and an airship lifts the hero into another area. The tests
 * move the hero, let turns pass and then read the state of nodes, hero and renderers. Two of them
 * reload the game midway, so their later checks run against a restored world.
 */
#include "engine/render/sprite_renderer.h"
#include "hud/action_bar.h"
#include "loot/loot_producer.h"
#include "places/place_test.h"
#include "places/travel/airship.h"
#include "places/travel/station.h"
#include "quests/quest.h"
#include "world/world.h"

namespace bw {
namespace {

class TravelTest : public PlaceTest {
 protected:
  static Station& PutStation(Coords cell) {
    auto& station = Put<Station>(NodeType::Station, cell);
    station.Producer()->SpawnLoot();
    return station;
  }

  // The cast is to a reference, so a world of another kind throws std::bad_cast here instead of
  // giving a null pointer.
  static World& TheWorld() { return dynamic_cast<World&>(Game().GetWorld()); }
};

TEST_F(TravelTest, ATicketConnectsTwoStationsAndOnlyTheirTicketsGo) {
  Station& west = PutStation(West());
  Station& east = PutStation(East());
  Station& third = PutStation(Middle() + Direction::North);
  // Its first ticket has expired.
  west.Producer()->SpawnLoot();
  Visit(west);
  Stay();
  EXPECT_FALSE(west.ConnectedStation()) << "its own ticket does nothing";
  const LootPtr thirdTicket = third.LootHosts().front()->GetLoot();
  third.RemoveLoot(thirdTicket);
  // The hero now holds west's ticket as the first item and the third station's as the second.
  // Arriving at east must use up the first, clear east's own ticket and leave the second alone.
  ThePlayer().ReceiveLoot(thirdTicket);

  Visit(east);

  EXPECT_EQ(west.ConnectedStation(), &east);
  EXPECT_TRUE(east.LootHosts().empty());
  EXPECT_FALSE(ThePlayer().Item1());
  EXPECT_EQ(ThePlayer().Item2(), thirdTicket);
  EXPECT_FALSE(east.IsTownImprovement());
  EXPECT_EQ(ThePlayer().Fame(), TheWorld().ConnectStationsQuest()->FameReward());
}

TEST_F(TravelTest, ALineSurvivesALoadButNotTheLossOfAnEnd) {
  PutStation(West()).SetConnectedStation(&PutStation(East()));
  // Fame is read only once things have settled, so a reward still on its way is not mistaken for
  // one paid by the load.
  Settle();
  const int fame = ThePlayer().Fame();
  Reload();
  EXPECT_EQ(ThePlayer().Fame(), fame);

  Teleport(At(West()));
  Click(Game().GetActionBar().EnterButton());
  EXPECT_EQ(ThePlayer().WorldAreaCoords(), East());
  Step(Key::Left);
  EXPECT_EQ(ThePlayer().WorldAreaCoords(), Middle());

  Put(NodeType::Empty, East());
  Node& west = At(West());
  EXPECT_FALSE(west.Enterable());
  EXPECT_TRUE(west.IsTownImprovement());
  // With its far end gone, west is an ordinary station again: it cannot be entered, and its
  // producer lays exactly one ticket after a full spawn delay.
  for (int year = 0; year < west.Producer()->SpawnDelay(); ++year) Stay();
  EXPECT_EQ(west.LootHosts().size(), 1U);
}

TEST_F(TravelTest, TheAirshipTakesTheHeroToAnotherAreaAndStaysThere) {
  const auto [here, there] = TheWorld().MoveAirship(/*bypassToPlayerWorldArea=*/true);
  Teleport(*here);
  Step(Key::Enter);

  EXPECT_EQ(ThePlayer().HostNode(), there);
  EXPECT_TRUE(there->HostWorldArea()->IsDiscovered());
  EXPECT_TRUE(there->Renderer().Enabled());
  EXPECT_FALSE(here->Renderer().Enabled());
  EXPECT_EQ(std::ranges::count(Area().Characters(), &ThePlayer()), 0);

  Reload();
  // No teleport is needed: Enter works at once because the airship stayed where the hero landed,
  // and it leads back to the first area.
  Step(Key::Enter);
  EXPECT_EQ(ThePlayer().HostWorldArea(), &Area());
}

}  // namespace
}  // namespace bw
