/*
 * Covers what characters have in common: properties and their announcements, names, loot, stat
 * limits, lifespans, walking and combat. The tests act on live characters in the cleared area and
 * count the events they raise, since other code waits for those events. Where something takes
 * time, a test waits for part of it, looks, and then lets it finish, so the waits are tied to the
 * lengths of fades, walks and flights.
 */
#include <limits>

#include "characters/clearing_test.h"
#include "characters/controllers/character_controller_ai.h"
#include "characters/name_factory.h"
#include "characters/rig/character_rig.h"
#include "encounters/event_view.h"
#include "engine/scene/scene.h"
#include "loot/loot_host.h"
#include "world/world_base.h"

namespace bw {
namespace {

using CharacterTest = ClearingTest;
using enum EquipmentType;

// Names come at random, so a list is searched by drawing from it. True is certain; false only
// means that 3000 draws did not bring the name.
bool IsIn(NameType list, const std::string& name) {
  for (int draw = 0; draw < 3000; ++draw) {
    if (NameFactory::GenerateName(list) == name) return true;
  }
  return false;
}

TEST_F(CharacterTest, AnnouncesOnlyRealChanges) {
  Character& troll = PutTroll({7, 7});
  std::vector<std::string> names;
  troll.PropertyChanged.Subscribe(this,
                                  [&](std::string_view name, const std::any&) { names.emplace_back(name); });

  const EquipmentPtr sword = LootFactory::Create(Sword1);
  // The second pass brings the same fame and a newly created sword of the same type. Neither
  // counts as a change, and the first sword stays in its slot.
  for (const EquipmentPtr& item : {sword, LootFactory::Create(Sword1)}) {
    troll.SetFame(7);
    troll.SetItem1(item);
  }
  // One change of the lifespan is announced under two names, Life and RemainingLife.
  troll.AdjustStat(StatBonusType::Lifespan, 1);
  EXPECT_EQ(names, (std::vector<std::string>{"Fame", "Item1", "Life", "RemainingLife"}));
  EXPECT_EQ(troll.Item1(), sword);

  names.clear();
  troll.ReportPropertyValues();
  // The report names unchanged properties too, so adding a property to it changes this count.
  EXPECT_EQ(names.size(), 13);
}

TEST_F(CharacterTest, StartsWithTheNameAndLifeOfItsKind) {
  for (const Gender gender : kEnumValues<Gender>) {
    Character& troll = CharacterFactory::CreateFodder(CharacterType::Troll, 1);
    troll.SetGender(gender);
    Put(troll, {7, 7});
    const bool female = gender == Gender::Female;
    EXPECT_TRUE(IsIn(female ? NameType::HEROFIRSTFEMALE : NameType::HEROFIRST, troll.Name())) << troll.Name();
    // A name found in both lists would prove nothing about the gender.
    EXPECT_FALSE(IsIn(female ? NameType::HEROFIRST : NameType::HEROFIRSTFEMALE, troll.Name()))
        << troll.Name();
  }
  WorldArea& hardest = *std::ranges::max(Game().GetWorld().WorldAreas(), {}, &WorldArea::Difficulty);
  Character& boss = CharacterFactory::CreateBoss(BossType::Dragon);
  hardest.AddCharacter(boss, {7, 3}, /*moveCharacter=*/true);
  EXPECT_TRUE(IsIn(NameType::BOSSMONSTER, boss.Name())) << boss.Name();
  // At difficulty 1 the strength would be the bare 60 and show no growth; at 3 it is 60 + 40 * 2 =
  // 140.
  ASSERT_GT(hardest.Difficulty(), 1);
  EXPECT_EQ(boss.Strength(), 60 + 40 * (hardest.Difficulty() - 1));
  EXPECT_EQ(boss.Damage(), 10);
  EXPECT_EQ(boss.Life().RemainingLife(), 15);
  EXPECT_EQ(NameFactory::GenerateName(static_cast<NameType>(7)), "Other");
}

TEST_F(CharacterTest, AThirdItemIsPutDownAndAThirdTraitLost) {
  // The sword and the key fill both item slots and Chief and Swimmer both trait slots, so the
  // shield and Seer come too late. Changing the order changes which ones are left over.
  for (const EquipmentType type : {Sword1, Key, Shield1, Chief, Swimmer, Seer}) Give(type);
  Player& player = ThePlayer();
  EXPECT_FALSE(player.HasEquipment(Shield1) || player.HasEquipment(Seer));
  // Only the shield lies on the ground; the surplus trait leaves nothing behind.
  EXPECT_EQ(At(kMiddle).LootHosts().size(), 1);
  EXPECT_EQ(player.GetAvailableLootIndex(LootFactory::Create(Shield1)), -1);
  // With its slots full a trait still gets an index, while an item gets -1.
  EXPECT_EQ(player.GetAvailableLootIndex(LootFactory::Create(Seer)), 0);

  // Index 1 is the second slot, which holds the key. Dropping it frees that index and empties the
  // back hand.
  player.DropItem(1);
  EXPECT_EQ(At(kMiddle).LootHosts().size(), 2);
  EXPECT_EQ(player.GetAvailableLootIndex(LootFactory::Create(Shield1)), 1);
  EXPECT_EQ(player.Rig()->GetPart(CharacterRigPart::Item_Back).sprite, nullptr);
}

TEST_F(CharacterTest, PaysOnlyWhatItHas) {
  Player& player = ThePlayer();
  const LootPtr price = LootFactory::Create(StatBonusType::Money, 100);
  // 199 pays 100 once and leaves 99, one too few. The refused payment must take nothing.
  player.SetMoney(199);
  EXPECT_TRUE(player.RemoveLoot(price));
  EXPECT_FALSE(player.RemoveLoot(price));
  EXPECT_EQ(player.Money(), 99);

  Give(Key);
  EXPECT_TRUE(player.RemoveLoot(LootFactory::Create(Key)));
  EXPECT_FALSE(player.RemoveLoot(LootFactory::Create(Key)));
}

TEST_F(CharacterTest, StatsHaveLimits) {
  Player& player = ThePlayer();
  // Adding 5 here would overflow an int, so the sum has to stop at the largest value.
  player.SetFame(std::numeric_limits<int>::max() - 1);
  player.AdjustStat(StatBonusType::Fame, 5);
  EXPECT_EQ(player.Fame(), std::numeric_limits<int>::max());

  player.Life().Initialize(200, 149);
  player.AdjustStat(StatBonusType::Lifespan, 5);
  EXPECT_EQ(player.Life().Lifespan(), 205);
  // At age 150 a gain no longer counts but a loss does: 200 - 3 = 197, where counting both would
  // give 202.
  player.Life().Initialize(200, 150);
  for (const int years : {5, -3}) player.AdjustStat(StatBonusType::Lifespan, years);
  EXPECT_EQ(player.Life().Lifespan(), 197);
}

TEST_F(CharacterTest, ASuitorsDiscountLeavesTheRequirementAloneAndNeverGoesBelowNothing) {
  Hero& mate = CharacterFactory::CreateHero(CharacterType::All, true);
  Player& suitor = ThePlayer();
  const auto ask = [&](int required) {
    const StatBonusPtr requirement = LootFactory::Create(StatBonusType::Money, required);
    mate.SetMateRequirement(requirement);
    const auto asked = std::static_pointer_cast<StatBonus>(mate.GetMateRequirement(&suitor));
    // The discount must go into another object; otherwise each time of asking would lower the
    // mate's own price again.
    EXPECT_EQ(requirement->Value(), required);
    return asked->Value();
  };
  // Half off: an exact half goes to the even neighbour.
  suitor.SetItem1(LootFactory::Create(Gift3));
  // 1.5 becomes 2, and so does 2.5 on the next line.
  EXPECT_EQ(ask(3), 2);
  EXPECT_EQ(ask(5), 2);
  EXPECT_EQ(ask(1000), 500);
  // Two gifts and a charm are worth more than the whole price.
  suitor.SetItem2(LootFactory::Create(Gift3));
  suitor.SetTrait1(LootFactory::Create(Charmer2));
  EXPECT_EQ(ask(1000), 0);
}

TEST_F(CharacterTest, ALimitedLifeIsCappedAndReportsItsEndEveryYear) {
  auto& life =
      Scene::Root().AddChild("Life").Add<LifespanTracker>(LifeSettings{.limitToInitialLifeSpan = true});
  int ends = 0;
  life.LifespanReached.Subscribe(this, [&] { ++ends; });
  AddYears(3);
  // The 20 is cut to the initial lifespan, which is 7 here; three years have passed, so 4 remain.
  life.SetLifespan(20);
  EXPECT_EQ(life.RemainingLife(), 4);
  EXPECT_EQ(life.TopLifespanReached(), 7);
  EXPECT_EQ(ends, 0);
  // The seventh year ends the life and the eighth reports the end again, so a listener must bear
  // repeated calls.
  AddYears(4);
  AddYears(1);
  EXPECT_EQ(ends, 2);
}

TEST_F(CharacterTest, MonstersDieOfWoundsAloneAndVanishWithTheYear) {
  // The bodies are destroyed during the test. A Ref then tests as false, where a plain pointer
  // would dangle.
  const Ref<Character> seen = &PutTroll({7, 7});
  const Ref<Character> hidden = &PutTroll({7, 3});
  hidden->Object().SetActive(false);
  // Ten years of ageing leave both alive, while losing 4 years of lifespan kills them.
  AddYears(10);
  for (Character* troll : {seen.Get(), hidden.Get()}) {
    ASSERT_FALSE(troll->Dead());
    troll->AdjustStat(StatBonusType::Lifespan, -4);
  }
  EXPECT_TRUE(At({7, 7}).Characters().empty());

  Wait(0.5F);
  // Half a second is halfway through the fade.
  EXPECT_NEAR(seen->Renderer().Alpha(), 0.5, 0.05);
  AddYears(1);
  // The hidden body goes with the new year; the visible one is still fading and outlasts it.
  EXPECT_TRUE(seen && !hidden);
  // Being hidden cuts the fade short, but must not leave the body for ever.
  seen->Object().SetActive(false);
  Frames(2);
  AddYears(1);
  EXPECT_FALSE(seen);
}

TEST_F(CharacterTest, AWalkEndsEvenIfTheWalkerIsHiddenAndItsGoalReplaced) {
  Character& troll = PutTroll({6, 7});
  int arrivals = 0;
  troll.MoveComplete.Subscribe(this, [&] { ++arrivals; });
  // The goal lies to the right, so starting out facing left shows that the walk turns the troll.
  troll.SetFacingLeft(true);
  troll.Controller().SetTargetNode(&At({7, 7}));
  troll.Move();
  Wait(0.2F);
  EXPECT_TRUE(troll.Moving() && !troll.FacingLeft());
  EXPECT_EQ(arrivals, 0);

  troll.Object().SetActive(false);
  // This replaces the node the troll is walking to, so the walk has to end on whatever stands in
  // that cell by then.
  Node& replacement = Put(NodeType::Empty, {7, 7});
  Wait(0.15F);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(troll.HostNode(), &replacement);
  EXPECT_EQ(troll.Position(), replacement.Position());
}

TEST_F(CharacterTest, ACombatCompletesOnceAfterTheLastFlight) {
  // The troll shares the hero's node, so its action opens a combat.
  Character& troll = PutTroll(kMiddle);
  int completions = 0;
  troll.ActionComplete.Subscribe(this, [&] { ++completions; });
  troll.DoAction();
  Wait(3);
  // Both sides flee, which gives two flights of which only the last may complete the action.
  troll.Controller().PrepareFlee();
  ThePlayer().Controller().PrepareFlee();
  Game().GetEventView().ForceClose();
  WaitUntil("the flight", [&] { return !Game().GetEventView().Active(); });
  // The view has closed but the flights are still under way, so nothing may be complete yet.
  EXPECT_EQ(completions, 0);
  Wait(1);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(At(kMiddle).Characters().empty());

  // A dead troll's action completes at once and opens no view; without that event a waiting turn
  // would hang.
  troll.AdjustStat(StatBonusType::Lifespan, -100);
  troll.DoAction();
  EXPECT_EQ(completions, 2);
  EXPECT_FALSE(Game().GetEventView().Active());
}

}  // namespace
}  // namespace bw
