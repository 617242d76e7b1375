#include "characters/character_factory.h"
#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "core/game_manager.h"
#include "core/saves/save_load_manager.h"
#include "encounters/event_view.h"
#include "encounters/town/mating_game.h"
#include "encounters/town/town_event.h"
#include "engine/scene/scene.h"
#include "engine/text/localization.h"
#include "engine/text/markup.h"
#include "engine/ui/text.h"
#include "loot/loot_factory.h"
#include "menus/main_menu.h"
#include "places/towns/town.h"
#include "playtest/encounter_staging.h"
#include "support/game_test.h"
#include "ui_kit/message_box.h"

namespace bw {
namespace {

// As long as the name field lets them be: with a space, with a hyphen, and one wide word.
constexpr std::string_view kNames[] = {"Ada", "Maximiliana Bartholomew", "Bartholomew-Winterbourne",
                                       "WWWWWWWWWWWWWWWWWWWWWWWW"};

std::u32string Shown(std::string_view text) {
  std::u32string characters;
  for (const ColoredCharacter& each : ParseMarkup(text, kWhite)) characters += each.character;
  return characters;
}

// Checks every label on show that holds the name: each of its lines lies inside it, it lies inside what
// holds it, and a line ends only at a space or after a hyphen. Returns how many there are.
int CheckLabelsWith(std::string_view name, std::string_view where) {
  const std::u32string shownName = Shown(EscapeMarkup(name));
  int count = 0;
  for (const Text* label : Scene::Root().GetAllInChildren<Text>()) {
    const std::u32string shown = Shown(label->GetText());
    if (!label->IsActive() || shown.find(shownName) == shown.npos) continue;
    ++count;
    const std::string context =
        fmt::format("{} in {} at size {}", label->GetText(), where, label->LaidOutStyle().size);
    const TextBlock& block = label->LaidOut();
    const float height = block.LineCount() == 1 ? block.Style().size : block.Size().y;
    EXPECT_LE(block.Size().x, label->Size().x + 0.5F) << context;
    EXPECT_LE(height, label->Size().y + 0.5F) << context;
    if (const Widget* holder = label->Object().Parent()->Get<Widget>()) {
      const Rect outer = holder->CanvasRect();
      const Rect inner = label->CanvasRect();
      EXPECT_TRUE(outer.Contains(inner.min + 0.5F) && outer.Contains(inner.max - 0.5F)) << context;
    }

    std::size_t at = 0;
    for (std::u32string line : block.Lines()) {
      while (!line.empty() && line.back() == ' ') line.pop_back();
      while (at < shown.size() && (shown[at] == ' ' || shown[at] == '\n')) ++at;
      EXPECT_EQ(shown.substr(at, line.size()), line) << context;
      at += line.size();
      const bool whole = at == shown.size() || shown[at] == ' ' || shown[at] == '\n' || shown[at - 1] == '-';
      EXPECT_TRUE(whole) << context << ": a word is cut after " << line.size() << " letters";
    }
  }
  return count;
}

class HeroNamesTest : public GameTest, public testing::WithParamInterface<std::string> {
 protected:
  HeroNamesTest() : GameTest({.language = GetParam()}) {}

  void AwaitMenu(MenuState state) {
    WaitUntil(EnumName(state),
              [&] { return Scene::Find<MainMenu>() && Scene::Find<MainMenu>()->State() == state; });
    Wait(1);
  }

  static TownEvent& Visit() { return GameManager::Instance().GetEventView().GetEvent<TownEvent>(); }

  static bool Showing(const std::string& text) {
    return std::ranges::any_of(Scene::Root().GetAllInChildren<Text>(), [&](const Text* label) {
      return label->IsActive() && label->GetText() == text;
    });
  }

  void Fight(std::string_view name) {
    Character& enemy = CharacterFactory::CreateFodder(CharacterType::Troll, 0);
    enemy.Initialize();
    enemy.SetName(std::string(name));
    enemy.SetStrength(1);
    ThePlayer().SetStrength(1000);
    StageFight(*this, enemy);
    Wait(1);
    EXPECT_GE(CheckLabelsWith(name, "a fight"), 2) << "both name plates";
    Click("Attack");
    Settle();
  }

  // Ends when the child is to be named.
  void Marry(Town& town, std::string_view name) {
    for (Hero* mate : town.Mates()) mate->SetName(std::string(name));
    Hero& suitor = *town.Mates().front();
    suitor.SetMateRequirement(LootFactory::Create(StatBonusType::Money, 0));
    suitor.SetMateDifficulty(1);
    EnterTown(*this);
    Wait(1);
    EXPECT_GE(CheckLabelsWith(name, "a town"), 2) << "the hero's plate and the suitor's header";

    Press(Key::Enter);
    const std::string settles = Localize("Fame Results Title", EscapeMarkup(name));
    WaitUntil("the summing-up of a life", [&] { return Showing(settles); });
    Wait(1);
    EXPECT_GE(CheckLabelsWith(name, "a wedding"), 1) << settles;
    WaitUntil("the question for the child's name",
              [] { return Visit().GetMatingGame().Visible() && MessageBox::IsOpenAndBlocking(); });
  }

  void RaiseChild() {
    Click("Auto Flip");
    WaitUntil("the end of the visit", [] {
      if (MessageBox::IsOpenAndBlocking()) return true;
      return !Visit().Visible();
    });
    while (Visit().Visible()) {
      if (MessageBox::IsOpenAndBlocking()) Answer();
      Frames();
    }
    Settle();
  }
};

// Every label that shows a hero's name keeps all of it inside, in whole words, over generations of
// children whose names fill the name field.
TEST_P(HeroNamesTest, EveryLabelOfAHerosNameKeepsItsWordsWholeAndInside) {
  ThePlayer().SetName(std::string(kNames[0]));
  Town& town = GrowHomeTown();
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    const std::string_view name = kNames[i];
    ASSERT_EQ(ThePlayer().Name(), name);
    EXPECT_GE(CheckLabelsWith(name, "the sidebar"), 1) << "the ribbon";
    Fight(name);
    ASSERT_FALSE(town.Mates().empty());
    Marry(town, name);
    if (i + 1 == std::size(kNames)) break;
    Type(kNames[i + 1]);
    Press(Key::Enter);
    RaiseChild();
  }
}

// The same in the menu: the game-over panel, and the card of the slot.
TEST_P(HeroNamesTest, AFinishedHerosNameKeepsItsWordsWholeAndInsideInTheMenu) {
  for (const std::string_view name : kNames) {
    ThePlayer().SetName(std::string(name));
    ThePlayer().Life().SetLifespan(0);
    AwaitMenu(MenuState::GameOver);
    EXPECT_GE(CheckLabelsWith(name, "the game-over panel"), 1);
    Click("Back");
    AwaitMenu(MenuState::Menu);
    EXPECT_GE(CheckLabelsWith(name, "a slot's card"), 1);
    SaveLoadManager::DeleteSaveFile(0);
    StartGame();
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, HeroNamesTest, testing::Values("en", "es"));

}  // namespace
}  // namespace bw
