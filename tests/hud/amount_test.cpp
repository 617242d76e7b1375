#include <regex>

#include "engine/text/localization.h"
#include "engine/ui/text.h"
#include "hud/fame_panel.h"
#include "loot/callouts/callout.h"
#include "loot/callouts/callout_host.h"
#include "loot/loot_factory.h"
#include "places/town_fixture.h"
#include "quests/quest.h"
#include "quests/quest_manager.h"

namespace bw {
namespace {

// What the player reads there: every text below the widget, joined.
std::string ShownBy(const Widget& widget) {
  std::string shown;
  for (const Text* text : widget.Object().GetAllInChildren<Text>()) {
    if (text->IsActive()) shown += text->GetText() + "|";
  }
  return shown;
}

std::string ShownBy(std::string_view name) {
  const Widget* widget = Driver::FindReachable(name);
  if (!widget) throw PlaytestFailure("No widget called " + std::string(name));
  return ShownBy(*widget);
}

bool HasUngroupedFigure(const std::string& text) { return std::regex_search(text, std::regex("\\d{4}")); }

struct Language {
  std::string code;
  std::string figure1500;
  std::string figure3000;
  std::string bookPrice;

  friend void PrintTo(const Language& language, std::ostream* out) { *out << language.code; }
};

class AmountTest : public TownFixture, public testing::WithParamInterface<Language> {
 protected:
  AmountTest() : TownFixture(DriverOptions{.language = GetParam().code}) {}
};

// The sidebar, the build and upgrade bars, the book, the ground, the callouts and the toasts all write a sum
// of gold or fame the one way.
TEST_P(AmountTest, EveryScreenWritesASumTheSameWay) {
  const Language& language = GetParam();
  ASSERT_EQ(Localization::Language(), language.code);
  Game().SetCurrentGeneration(2);
  ThePlayer().SetMoney(1500);
  Teleport(Build(0, NodeType::Farm));
  Game().RefreshGUI();
  Wait(1);
  EXPECT_NE(ShownBy("Money").find(language.figure1500), std::string::npos) << ShownBy("Money");
  EXPECT_NE(ShownBy("Build Factory").find(language.figure1500), std::string::npos)
      << ShownBy("Build Factory");

  ThePlayer().SetMoney(800);
  Game().RefreshGUI();
  Click("Build Factory");
  WaitUntil("the price", [] { return LastToast().title == Localize("Not Enough Money"); });
  EXPECT_EQ(LastToast().iconText, language.figure1500);
  EXPECT_NE(LastToast().description.find(language.figure1500), std::string::npos) << LastToast().description;

  Press(Key::B);
  Click("Blueprint Factory");
  EXPECT_NE(ShownBy("BlueprintsWindow").find(language.bookPrice), std::string::npos);
  // Its tribute is 1,500 fame.
  Click("Book/Towns");
  Click("Blueprint FloatingCity");
  EXPECT_EQ(ShownBy("Tribute Icon"), language.figure1500 + "|");
  Press(Key::B);
  Settle();

  const std::pair<int, std::string> callouts[] = {
      {1500, "+" + language.figure1500}, {-1500, "-" + language.figure1500}, {5, "+5"}, {0, "0"}};
  for (const auto& [value, shown] : callouts) {
    Callout& callout = Game().HudCalloutHost().Add(LootFactory::Create(StatBonusType::Money, value));
    EXPECT_EQ(callout.GetText(), shown);
    callout.Object().Destroy();
  }

  const auto& quests = Game().GetQuestManager().Quests();
  const auto worth3000 = std::ranges::find(quests, 3000, &Quest::CurrentFameReward);
  ASSERT_NE(worth3000, quests.end());
  (*worth3000)->SetComplete(true);
  WaitUntil("the reward", [] { return LastToast().title == Localize("Quest Complete!"); });
  EXPECT_EQ(LastToast().iconText, language.figure3000);
  Settle();
  const std::string fame = ShownBy(Game().GetFamePanel());
  EXPECT_FALSE(HasUngroupedFigure(fame)) << fame;
}

INSTANTIATE_TEST_SUITE_P(Languages, AmountTest,
                         testing::Values(Language{"en", "1,500", "3,000", "1,500 Gold"},
                                         Language{"es", "1.500", "3.000", "1.500 de oro"}),
                         [](const auto& info) { return info.param.code; });

}  // namespace
}  // namespace bw
