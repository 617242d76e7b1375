/*
 * Plays special events in the fixture's world, either directly through DoEvent or by queueing the
 * manager, which then takes the next one from its schedule. Stage is the direct way, and it also
 * tells an event that is shown from one that ends at once. Results are read from the last toast,
 * from node counts and from the characters in the area. The schedule is tested for surviving a
 * load, for starting over at its end and for refusing bad bytes.
 */
#include "engine/storage/binary.h"
#include "engine/text/localization.h"
#include "places/events/special_event_manager.h"
#include "places/landmarks/lair.h"
#include "places/town_fixture.h"
#include "places/towns/doom_tower.h"
#include "world/fog/clouds.h"

namespace bw {
namespace {

using enum SpecialEventType;

class SpecialEventTest : public TownFixture {
 protected:
  static SpecialEventManager& Events() { return Game().GetSpecialEventManager(); }

  // Plays an event to its end, and returns whether there was anything to watch.
  bool Stage(SpecialEventType type, SceneObject* target = nullptr) {
    int completions = 0;
    // The subscription has to come before DoEvent, because an event with nothing to show completes
    // during that call.
    Subscription watch = Events().ActionComplete.Subscribe(this, [&] { ++completions; });
    const RoutineHandle show = Events().DoEvent(type, target);
    // This must be read before the wait, after which no event is running any more.
    const bool shown = show.IsRunning();
    WaitUntil("the end of the event", [&] { return !show.IsRunning(); });
    // Completion is due exactly once, also when there was nothing to watch, since whoever waits
    // for the event depends on it.
    EXPECT_EQ(completions, 1);
    // The callback writes to a local variable, so it must be gone before this method returns.
    watch.Cancel();
    return shown;
  }

  static std::size_t CountEverywhere(NodeType type) {
    std::size_t count = 0;
    for (const WorldArea* area : Game().GetWorld().WorldAreas()) count += area->FindNodes(type).size();
    return count;
  }
};

TEST_F(SpecialEventTest, EachIsShownWithItsToast) {
  Game().SetCurrentGeneration(10);
  // The order of the rows matters: the first Caravan and the first Airship1 make them appear, and
  // the second of each moves what is already there. The counts below would grow if moving left the
  // old ones behind.
  const std::pair<SpecialEventType, std::string_view> cases[] = {
      {Volcano, "SpecialEvent Volcano Message"},
      {Eruption, "SpecialEvent Eruption Message"},
      {CaveOfLegend, "SpecialEvent CaveOfLegend Message"},
      {SpiritStatue, "SpecialEvent SpiritStatue Message"},
      {FountainOfYouth, "Fountain of Youth Refilled Message"},
      {Caravan, "SpecialEvent Caravan Appeared Message"},
      {Caravan, "SpecialEvent Caravan Moved Message"},
      {Airship1, "SpecialEvent Airship Appeared Message"},
      {Airship1, "SpecialEvent Airship Moved Message"},
      {RestockShops, "SpecialEvent Shop Restock Message"},
      {LairStrengthUp, "SpecialEvent Lair Strength Message"},
      {RobotInvasion, "Robot Invasion! Message"},
  };
  for (const auto& [type, message] : cases) {
    EXPECT_TRUE(Stage(type, &TheTown().Object())) << message;
    EXPECT_EQ(LastToast().description, Localize(message));
  }
  EXPECT_TRUE(Area().GetClouds().IsOpen(TheTown().WorldAreaCoords()));
  EXPECT_EQ(CountEverywhere(NodeType::Caravan), 1U);
  EXPECT_EQ(CountEverywhere(NodeType::Airship1), 2U);
}

TEST_F(SpecialEventTest, OneThatCannotHappenCompletesAtOnce) {
  Game().SetCurrentGeneration(4);
  // Eruption, LairStrengthUp and RobotInvasion were shown at generation 10 with a town as their
  // target. At generation 4 and without one they have to finish without a scene.
  for (const SpecialEventType type : {None, Airship2, Eruption, LairStrengthUp, RobotInvasion}) {
    EXPECT_FALSE(Stage(type)) << EnumName(type);
  }
  // The target is a building plot here and not a town, so there is nothing to proclaim.
  EXPECT_FALSE(Stage(Kingdom, &Plot(0).Object()));
}

TEST_F(SpecialEventTest, ASummonedAirshipLandsInSightOfTheHero) {
  Stage(Airship1, &ThePlayer().Object());
  // A node under the fog is inactive, so an active airship is one the hero can see.
  EXPECT_TRUE(std::ranges::any_of(Area().Airships(), &Node::IsActive));
}

TEST_F(SpecialEventTest, RobotsReplaceTheMonstersButSpareHeroesAndTheBoss) {
  Game().SetCurrentGeneration(10);
  PassYears(10);
  Stage(RobotInvasion);
  for (const Character* character : Area().Characters()) {
    EXPECT_NE(character->GetCharacterType(), CharacterType::Troll);
  }
  for (const Lair* lair : Area().FindNodes<Lair>()) {
    // The leaders have to be replaced as well, or a lair would go on under its former kind.
    EXPECT_EQ(lair->Leader()->GetCharacterType(), CharacterType::Robot);
  }
  EXPECT_FALSE(Area().Boss()->Dead());
  EXPECT_TRUE(TheTown().Owner());
}

TEST_F(SpecialEventTest, TheScheduleSurvivesALoadAndStartsAgainWhenItRunsOut) {
  // A copy, so that it can be compared with the schedule after the load and after the restart.
  const std::vector<SpecialEventType> schedule = Events().Schedule();
  for (int played = 1; played <= 10; ++played) {
    Game().AddAction(Events());
    Settle();
    // The load falls in the middle of the schedule, after three events, when index 3 is the next
    // to play. The tenth event ends the schedule and brings the index back to 0.
    if (played != 3) continue;
    Reload();
    EXPECT_EQ(Events().Schedule(), schedule);
    EXPECT_EQ(Events().NextEventIndex(), 3);
  }
  EXPECT_EQ(Events().NextEventIndex(), 0);
  // The new round holds the same events in another order, so it differs from the old one and is
  // still a permutation of it.
  EXPECT_NE(Events().Schedule(), schedule);
  EXPECT_TRUE(std::ranges::is_permutation(Events().Schedule(), schedule));
}

TEST_F(SpecialEventTest, RefusesAScheduleThatCannotBePlayed) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the full length. Made from a plain char pointer, these views would end at
  // the first zero byte.
  for (const std::string_view bytes : {"\0\0"sv, "\1\2\1"sv, "\1\x14\0"sv}) {
    BinaryReader reader(bytes);
    EXPECT_THROW(Events().Load(reader, save_version::kCurrent), CorruptData);
  }
}

}  // namespace
}  // namespace bw
