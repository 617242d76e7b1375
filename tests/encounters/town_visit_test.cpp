/*
 * Plays visits to a town from the first choice to the grown child: the square with its mates and
 * building, the question for the name, the board of cards, and the hand-over to the next
 * generation. The fixture's helpers build on one another: MarryFirstMate stops at the name,
 * RaiseChild answers it and lets the cards turn, and FinishVisit answers what is still asked until
 * the visit closes. Tests change the parents before MarryFirstMate and the child after it, since
 * ThePlayer() is the same object for both. The last tests check tables of plain values.
 */
#include "characters/lifespan_tracker.h"
#include "characters/name_factory.h"
#include "characters/player.h"
#include "core/game_manager.h"
#include "core/saves/save_load_manager.h"
#include "encounters/event_view.h"
#include "encounters/town/flip_card.h"
#include "encounters/town/mating_game.h"
#include "encounters/town/town_event.h"
#include "engine/base/time.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings.h"
#include "engine/text/localization.h"
#include "loot/loot_factory.h"
#include "places/towns/doom_tower.h"
#include "playtest/encounter_staging.h"
#include "store/platform.h"
#include "support/game_test.h"
#include "ui_kit/message_box.h"
#include "world/world_area.h"

namespace bw {
namespace {

LootPtr Gold(int amount) { return LootFactory::Create(StatBonusType::Money, amount); }

class TownVisitTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    _town = &GrowHomeTown();
    // The helpers reach into the list by index, so the setup stops here if the grown town does not
    // have its three mates.
    ASSERT_EQ(_town->Mates().size(), 3);
    // A price of nothing lets the first mate accept whatever the hero owns. Tests that want a
    // refusal or another price overwrite it.
    Mate(0).SetMateRequirement(Gold(0));
    Mate(0).SetMateDifficulty(1);
    // Before the child picks up the tribute.
    Visit().NewGenerationStarted.Subscribe(this, [this] { _startingMoney = ThePlayer().Money(); });
  }

  Hero& Mate(int index) { return *_town->Mates()[index]; }
  static TownEvent& Visit() { return GameManager::Instance().GetEventView().GetEvent<TownEvent>(); }
  static MatingGame& Board() { return Visit().GetMatingGame(); }

  // Ends at the question for the child's name.
  void MarryFirstMate() {
    EnterTown(*this);
    // The first option is selected when the square opens, so Enter alone proposes to Mate(0).
    Press(Key::Enter);
    WaitUntil("the board opens", [] { return Board().Visible(); });
  }

  // Gives the first answer to whatever is asked on the way.
  void FinishVisit() {
    // Waits for either outcome, since the number of questions differs from visit to visit. Waiting
    // for a question alone would hang at the end of the last one.
    const auto waitForQuestion = [this] {
      WaitUntil("a question or the end",
                [] { return MessageBox::IsOpenAndBlocking() || !Visit().Visible(); });
    };
    for (waitForQuestion(); Visit().Visible(); waitForQuestion()) Answer();
  }

  void RaiseChild() {
    // This answers the question for the name with its first choice, so it must follow
    // MarryFirstMate directly.
    Answer();
    Click("Auto Flip");
    FinishVisit();
  }

  // The child holds two Flyers and turns every Swimmer of its parents. Ends at the first offer.
  void OfferTheSwimmersToAFlyer() {
    MarryFirstMate();
    // While the name is being asked, ThePlayer() is already the child. The Flyers therefore fill
    // the child's two trait slots, while Swimmers that were set on the parents beforehand are in
    // the deck.
    ThePlayer().SetTrait1(LootFactory::Create(EquipmentType::Flyer));
    ThePlayer().SetTrait2(LootFactory::Create(EquipmentType::Flyer));
    Answer();
    for (FlipCard* card : Board().Cards()) {
      const auto trait = std::dynamic_pointer_cast<Equipment>(card->GetLoot());
      if (trait && trait->Type() == EquipmentType::Swimmer) Click(*card);
    }
    // Uses up the flips that are left. The question about the trait comes only after that.
    TurnStatCards();
    WaitUntil("the choice", MessageBox::IsOpenAndBlocking);
  }

  void TurnStatCards() {
    for (FlipCard* card : Board().Cards()) {
      // Trait cards are passed over, so that turning the rest brings no new trait into play. The
      // flips are checked before each click, as the loop may run out of them halfway.
      if (!IsLootTrait(*card->GetLoot()) && Board().FlipsRemaining() > 0) Click(*card);
    }
  }

  static int Turned(StatBonusType stat) {
    int sum = 0;
    for (const FlipCard* card : Board().Cards()) {
      const auto bonus = std::dynamic_pointer_cast<StatBonus>(card->GetLoot());
      // Only cards that are face up count, which makes the sum exactly what the child should have
      // received.
      if (card->IsFlipped() && bonus && bonus->Type() == stat) sum += bonus->Value();
    }
    return sum;
  }

  Town* _town = nullptr;
  int _startingMoney = 0;
};

TEST_F(TownVisitTest, ARefusedHeroMayLookRoundAndLeave) {
  // One coin more than the hero owns is the smallest price that he cannot pay.
  Mate(1).SetMateRequirement(Gold(ThePlayer().Money() + 1));
  const Vec2 place = ThePlayer().Position();
  TownEvent& visit = EnterTown(*this);
  EXPECT_EQ(visit.SelectedOption(), 0);
  Click("Option2");
  Click("Option2");
  EXPECT_FALSE(Mate(1).FacingLeft());
  for (int i = 0; i < 3; ++i) Press(Key::Right);
  Press(Key::Enter);
  EXPECT_EQ(visit.SelectedOption(), TownSquare::kBuilding);
  EXPECT_TRUE(visit.Interactable());

  Click("ExitSign");
  FinishVisit();
  EXPECT_EQ(ThePlayer().Position(), place);
  ASSERT_EQ(_town->Mates().size(), 3);
  for (const Hero* mate : _town->Mates()) {
    // The visit borrows the mates for its scene. After it they must hang below the town again and
    // be switched off.
    EXPECT_EQ(mate->Object().Parent(), &_town->Object());
    EXPECT_FALSE(mate->IsActive());
  }
}

TEST_F(TownVisitTest, ATownWithoutMatesOffersOnlyItsBuildingAndTheWayOut) {
  while (!_town->Mates().empty()) {
    Hero& mate = Mate(0);
    // The mate is taken off the town's list before it is destroyed, so the list never holds a dead
    // entry, and the loop ends because the list shrinks.
    _town->RemoveMate(mate);
    mate.Object().Destroy();
  }
  TownEvent& visit = EnterTown(*this);
  // With nothing selected, Enter and Left must have no effect. Right is the way to the building.
  for (const Key key : {Key::Enter, Key::Left}) Press(key);
  EXPECT_EQ(visit.SelectedOption(), TownSquare::kNoOption);
  for (const Key key : {Key::Right, Key::Enter}) Press(key);
  EXPECT_EQ(visit.SelectedOption(), TownSquare::kBuilding);
  Press(Key::Escape);
  Settle();
}

TEST_F(TownVisitTest, AMonumentWinsAnyMate) {
  WorldArea& area = *_town->HostWorldArea();
  // The monument stands on a cell next to the town. The mate's price is again one coin too high,
  // so only the monument can explain the acceptance.
  area.PlaceNode(NodeType::Monument, area.GetNeighbors(*_town).front()->WorldAreaCoords(),
                 /*initialize=*/true);
  Settle();
  Mate(0).SetMateRequirement(Gold(ThePlayer().Money() + 1));
  MarryFirstMate();
}

TEST_F(TownVisitTest, TheChildOfTheTowersSpiritIsAtHomeThereAlsoAfterALoad) {
  Teleport(*GameManager::Instance().GetDoomTower());
  // The free mate from SetUp lives in the home town and is of no help here at the tower, so the
  // hero comes with great fame instead.
  ThePlayer().SetFame(30000);
  Settle();
  MarryFirstMate();
  RaiseChild();
  Settle();
  ASSERT_TRUE(TryLoad(SaveLoadManager::SaveToBytes(GameManager::Instance())));
  Settle();
  // Both sides are looked up after the load, because the objects from before it belong to the old
  // game.
  EXPECT_EQ(ThePlayer().HomeTown(), GameManager::Instance().GetDoomTower());
  EXPECT_EQ(GameManager::Instance().CurrentGeneration(), 2);
}

TEST_F(TownVisitTest, TheChildKeepsTheItemsAndGetsWhatWasTurned) {
  Player& hero = ThePlayer();
  hero.SetStrength(100);
  hero.SetItem1(LootFactory::Create(EquipmentType::Sword1));
  hero.SetTrait1(LootFactory::Create(EquipmentType::Golden));
  Mate(0).SetMateDifficulty(2);
  // A Ref turns null when its object is destroyed, which is how the test sees later that the mate
  // is gone. A plain pointer would dangle.
  const Ref<Hero> mate = &Mate(0);
  const int year = GameManager::Instance().CurrentYear();
  // Worked out before the visit, because the flips depend on the parent's remaining life, and
  // afterwards the same object has the child's.
  const int flips = FlipCount(hero.Life().RemainingLife(), 0, false);

  MarryFirstMate();
  EXPECT_EQ(Board().FlipsRemaining(), flips);
  EXPECT_EQ(hero.Fame(), 0);
  EXPECT_TRUE(std::ranges::any_of(Board().Cards(), [](const FlipCard* card) {
    const auto bonus = std::dynamic_pointer_cast<StatBonus>(card->GetLoot());
    return bonus && bonus->Type() == StatBonusType::Strength && bonus->Value() == 11;
  })) << "the deck knows the parent's strength";
  Type("Wren");
  Press(Key::Enter);
  Click("Card 7");
  // The second click on a card that is already turned must cost nothing. Together with the card
  // chosen by keys, two flips are used, not three.
  Click("Card 7");
  for (const Key key : {Key::Right, Key::Down, Key::Enter}) Press(key);
  EXPECT_TRUE(Board().Cards()[5]->IsFlipped());
  EXPECT_EQ(Board().FlipsRemaining(), flips - 2);
  Click("Auto Flip");
  FinishVisit();

  // Auto Flip has to spend the rest exactly, neither leaving a flip over nor turning one card too
  // many.
  EXPECT_EQ(std::ranges::count_if(Board().Cards(), &FlipCard::IsFlipped), flips);
  EXPECT_EQ(hero.Name(), "Wren");
  EXPECT_EQ(hero.Life().Age(), 16);
  // A child starts from 86 years and a strength of 5, and the turned cards are added to that. The
  // parent's strength of 100 is not passed on directly; it only shaped the deck.
  EXPECT_EQ(hero.Life().Lifespan(), 86 + Turned(StatBonusType::Lifespan));
  EXPECT_EQ(hero.Strength(), 5 + Turned(StatBonusType::Strength));
  EXPECT_EQ(_startingMoney, Turned(StatBonusType::Money));
  // Items pass to the child as they are, while the parent's traits do not: Golden would have had
  // to be turned as a card.
  EXPECT_TRUE(hero.HasEquipment(EquipmentType::Sword1));
  EXPECT_FALSE(hero.HasEquipment(EquipmentType::Golden));
  EXPECT_EQ(hero.Renderer().Alpha(), 1);
  EXPECT_EQ(hero.Position(), _town->Object().Position());
  EXPECT_EQ(_town->Owner(), &hero);
  EXPECT_EQ(mate, nullptr);
  EXPECT_EQ(Visit().Object().GetInChildren<Character>(), nullptr);
  EXPECT_EQ(GameManager::Instance().CurrentYear(), year + 16);
  EXPECT_EQ(GameManager::Instance().CurrentGeneration(), 2);
}

TEST_F(TownVisitTest, TheRetiredParentKeepsTheHerosLooksAndPassesThemOn) {
  Player& hero = ThePlayer();
  Hero& mate = Mate(0);
  const Color hair = Color::Hex(0x8a3b12);
  // Both parents get the same gender, hair color and head, so the child can inherit only one
  // result and the checks need no luck. The hair style is set on the hero alone.
  for (Hero* parent : {static_cast<Hero*>(&hero), &mate}) {
    parent->SetGender(Gender::Female);
    parent->SetHairColor(hair);
  }
  hero.SetVariantIndex(CharacterRigPart::Head, 2);
  mate.SetVariantIndex(CharacterRigPart::Head, 2);
  hero.SetVariantIndex(CharacterRigPart::Hair, 3);
  const Ref<Hero> chosen = &mate;
  Hero* retired = nullptr;
  // The retired parent is found by elimination: of the heroes below the visit it is the one that
  // is neither the player nor the chosen mate. The handler has to be attached before the visit
  // starts.
  Visit().NewGenerationStarted.Subscribe(this, [&] {
    for (Hero* figure : Visit().Object().GetAllInChildren<Hero>()) {
      if (figure != &hero && figure != chosen) retired = figure;
    }
    ASSERT_NE(retired, nullptr);
    EXPECT_EQ(retired->GetGender(), Gender::Female);
    EXPECT_EQ(retired->HairColor().To32(), hair.To32());
    EXPECT_EQ(retired->GetVariantIndex(CharacterRigPart::Head), 2);
    EXPECT_EQ(retired->GetVariantIndex(CharacterRigPart::Hair), 3);
  });
  MarryFirstMate();
  const std::string suggested = MessageBox::Current().suggestedName.value_or("");
  EXPECT_EQ(hero.Name(), suggested);
  bool suits = false;
  // Draws names for the child's gender until the suggested one turns up. The limit is high enough
  // that a fitting name is practically certain to appear.
  for (int draw = 0; draw < 10000 && !suits; ++draw)
    suits = NameFactory::GenerateFirstName(hero.GetGender()) == suggested;
  EXPECT_TRUE(suits) << suggested << " is no name for a " << EnumName(hero.GetGender()) << " child";
  EXPECT_EQ(hero.GetVariantIndex(CharacterRigPart::Head), 2) << "the child has its parents' face";
  EXPECT_EQ(hero.HairColor().To32(), hair.To32()) << "both parents have this hair";
  RaiseChild();
  // An assertion inside the handler ends only the handler, and if the event never came, no check
  // in it would have run. This line catches both.
  EXPECT_NE(retired, nullptr);
}

TEST_F(TownVisitTest, AnAdoptedBabyIsGivenUpAndOldParentsLeaveGraves) {
  // The hero carries two babies although one is asked for. Afterwards he must have neither.
  ThePlayer().SetItem1(LootFactory::Create(EquipmentType::Baby));
  ThePlayer().SetItem2(LootFactory::Create(EquipmentType::Baby));
  Mate(0).SetMateRequirement(LootFactory::Create(EquipmentType::Baby));
  // The hand-over takes sixteen years, exactly what both parents have left, so neither lives to
  // see the end of it.
  for (LifespanTracker* life : {&ThePlayer().Life(), &Mate(0).Life()}) life->SetLifespan(life->Age() + 16);
  int graves = 0;
  Visit().NewGenerationStarted.Subscribe(this, [&] {
    for (const Image* image : Visit().Object().GetAllInChildren<Image>()) {
      // Only images that are switched on are counted, so hidden gravestones do not add to the sum.
      graves += image->IsActive() && image->Object().Name() == "stats/gravestone_medium";
    }
  });
  MarryFirstMate();
  RaiseChild();
  EXPECT_FALSE(ThePlayer().HasEquipment(EquipmentType::Baby));
  EXPECT_EQ(graves, 2);
}

TEST_F(TownVisitTest, TheFifthGenerationHasALegacyAndAGoldenChildItsBirthright) {
  // The child will be the fifth generation, the first to get a legacy: 5 * 100 = 500 fame.
  GameManager::Instance().SetCurrentGeneration(4);
  MarryFirstMate();
  ThePlayer().SetTrait1(LootFactory::Create(EquipmentType::Golden));
  ThePlayer().SetTrait2(LootFactory::Create(EquipmentType::Golden));
  Answer();
  // Only stat cards are turned, so that no offer of a trait comes before the legacy.
  TurnStatCards();
  WaitUntil("the legacy", MessageBox::IsOpenAndBlocking);
  EXPECT_EQ(MessageBox::Current().title, Localize("Legacy Bonus"));
  EXPECT_EQ(Time::Scale(), 0);
  FinishVisit();
  EXPECT_EQ(ThePlayer().Fame(), 500);
  // The birthright of 6000 belongs to a child with two Golden traits, and the turned money is
  // added to it.
  EXPECT_EQ(_startingMoney, 6000 + Turned(StatBonusType::Money));
}

TEST_F(TownVisitTest, ATraitWithoutRoomIsOfferedWhileTimeStandsStill) {
  ThePlayer().SetTrait1(LootFactory::Create(EquipmentType::Swimmer));
  OfferTheSwimmersToAFlyer();
  EXPECT_EQ(Time::Scale(), 0);
  // The second answer puts the new trait in place of the second one, as the check on Trait2 shows.
  Answer(1);
  FinishVisit();
  EXPECT_EQ(ThePlayer().Trait2()->Type(), EquipmentType::Swimmer);
}

// Two copies of a trait are offered one after the other; the second offer must not look like the first one
// ignoring its answer.
TEST_F(TownVisitTest, ATraitOfferedAgainIsSeenToComeAgainWhileTimeStandsStill) {
  ThePlayer().SetTrait1(LootFactory::Create(EquipmentType::Swimmer));
  // One Swimmer on each parent gives two cards of the same kind, and thus two offers in a row.
  Mate(0).SetTrait1(LootFactory::Create(EquipmentType::Swimmer));
  OfferTheSwimmersToAFlyer();
  // At once, before the first offer has come to rest.
  ClickAt(FindReachable("Option 2")->CanvasRect().Center());
  EXPECT_EQ(Time::Scale(), 0);
  ASSERT_TRUE(MessageBox::IsOpenAndBlocking());
  // The new offer is still fading in. That is what tells the player that it is another one, and it
  // has to work although the time scale is 0.
  EXPECT_LT(Scene::Find<MessageBox>()->Object().Tint().a, 1);
  Answer(1);
  FinishVisit();
  EXPECT_EQ(ThePlayer().Trait1()->Type(), EquipmentType::Flyer);
  EXPECT_EQ(ThePlayer().Trait2()->Type(), EquipmentType::Swimmer);
}

// A store that allows ratings and keeps the leaderboard score as its own Fame, so that the test
// can read what was reported.
struct StoreWithPage : Platform {
  void UnlockAchievement(Achievement /*achievement*/) override {}
  void CheckAndUpdateLeaderboardScore(int newScore) override { RaiseFame(newScore); }
  bool CanRateGame() const override { return true; }
};

TEST_F(TownVisitTest, TheRatingPromptAndTheCraftingTipComeOnce) {
  const Platform& store = Scene::Persistent().AddChild("Store").Add<StoreWithPage>();
  GameManager::Instance().SetCurrentGeneration(5);
  ThePlayer().SetFame(2000);
  EnterTown(*this);
  Click("Propose");
  WaitUntil("the prompt", MessageBox::IsOpenAndBlocking);
  EXPECT_EQ(MessageBox::Current().title, Localize("Rate Us Title"));
  EXPECT_EQ(store.Fame, 2000);
  // The third answer dismisses the prompt, and the question for the name follows as usual.
  Answer(2);
  WaitUntil("the name", MessageBox::IsOpenAndBlocking);
  RaiseChild();
  // The default of 1 is returned when nothing was stored, so a 0 proves that the visit wrote the
  // setting.
  EXPECT_EQ(Settings::GetInt("AskForRating", 1), 0);
  EXPECT_EQ(Settings::GetInt("TownCraftingTip", 1), 0);
}

using HandOverTest = AppTest;

TEST_F(HandOverTest, GenerationsHaveTheirOrdinalsAndLegacies) {
  for (const std::string word : {"1st", "2nd", "3rd", "4th", "10th", "11th", "12th", "13th", "21st", "22nd",
                                 "23rd", "111th", "112th", "113th", "121st", "123rd"}) {
    // std::stoi reads the leading digits and stops at the letters, so each word supplies its own
    // number. The numbers ending in 11, 12 and 13 take "th", also above a hundred.
    EXPECT_EQ(GenerationWord(std::stoi(word)), word);
  }
  EXPECT_EQ(GenerationWord(0), "1st");
  // Only each fifth generation earns a legacy, at 100 fame per generation. At 55 that would be
  // 5500, but it stops at 5000.
  const std::pair<int, int> legacies[] = {{0, 0}, {4, 0}, {5, 500}, {6, 0}, {50, 5000}, {55, 5000}};
  for (const auto& [generation, fame] : legacies) EXPECT_EQ(LegacyBonus(generation), fame) << generation;
}

TEST(Wedding, TheTuneGrowsWithTheHerosFame) {
  // Each threshold is tested from both sides, so 999 is still humble and 1000 already modest.
  const std::pair<int, std::string_view> cases[] = {{999, "humble"}, {1000, "modest"}, {2999, "modest"},
                                                    {3000, "merry"}, {4999, "merry"},  {5000, "grand"},
                                                    {9999, "grand"}, {10000, "royal"}};
  for (const auto& [fame, tune] : cases)
    EXPECT_TRUE(std::string_view(WeddingStinger(fame)).ends_with(tune)) << fame;
}

}  // namespace
}  // namespace bw
