/*
 * Drives the quest window as a player would, by mouse and by key, and checks its pages, the text
 * for the selected tile, the pip on the fame panel that announces news, and the number of tiles.
 * Each test starts from a new game, changes quests through the quest manager where needed, and
 * reads the results from the window.
 */
#include "quests/window/quests_window.h"

#include "engine/ui/interface.h"
#include "hud/fame_panel.h"
#include "quests/quest_factory.h"
#include "quests/quest_test.h"
#include "quests/window/quest_details.h"
#include "quests/window/quest_view.h"
#include "ui_kit/sliding_panel.h"

namespace bw {
namespace {

class QuestsWindowTest : public QuestTest {
 protected:
  static QuestsWindow& Window() { return Game().GetQuestsWindow(); }
  static std::string Description() { return Window().Object().GetInChildren<QuestDetails>()->Description(); }

  // The same key closes the window again. The half second gives the window time to open before a
  // test clicks in it.
  void Open() {
    Press(Key::Q);
    Wait(0.5F);
  }
};

TEST_F(QuestsWindowTest, OpensAtTheHerosAreaAndTurnsAsFarAsItsPagesGo) {
  Open();
  EXPECT_EQ(Window().CurrentPageIndex(), 1);
  EXPECT_FALSE(Game().WaitingForPlayerMove());
  Click("Previous Page");
  EXPECT_TRUE(FindReachable("Quest VisitAllWorlds"));
  EXPECT_FALSE(FindReachable("Previous Page"));
  // Going back from page 1 led to page 0, so six turns reach page 6, the last. Opening the window
  // again must show page 1, not the page it was closed on.
  for (int page = 0; page < 6; ++page) Click("Next Page");
  EXPECT_FALSE(FindReachable("Next Page"));

  Click("Close Quests");
  Wait(0.5F);
  Open();
  EXPECT_EQ(Window().CurrentPageIndex(), 1);
}

TEST_F(QuestsWindowTest, ATileTellsOnlyWhatIsDiscovered) {
  Quest& lairs = Find(QuestType::ClearLairs, AreaKind::Forest);
  lairs.SetDiscovered(false);
  Open();
  // This is the text with no tile selected. Clicking a selected tile again deselects it and must
  // bring this text back.
  const std::string prompt = Description();

  Click("Quest BuildMonument");
  EXPECT_EQ(Description(), Find(QuestType::BuildMonument).GetDescription());
  Click("Quest ClearLairs");
  EXPECT_EQ(Description(), "Explore the world to discover this quest.");
  Click("Quest ClearLairs");
  EXPECT_EQ(Description(), prompt);
}

TEST_F(QuestsWindowTest, ThePipIsLitUntilTheLastNewsIsRead) {
  // Clears the news of the new game, so that only the two quests prepared below can light the pip.
  for (const QuestPtr& quest : Quests().Quests()) quest->SetNewInfo(false);
  EXPECT_FALSE(Game().GetFamePanel().QuestPipVisible());

  // One that is discovered before it is handed in counts too.
  const QuestPtr late = QuestFactory::CreateDoomClock();
  late->SetDiscovered(true);
  Quests().AddQuest(late, &Area(AreaKind::Forest));
  Find(QuestType::BuildMonument).SetNewInfo(true);
  Open();
  Click("Quest DoomClock");
  // One of the two has been read, and the other still keeps the pip lit.
  EXPECT_TRUE(Game().GetFamePanel().QuestPipVisible());
  Click("Quest BuildMonument");
  EXPECT_FALSE(Game().GetFamePanel().QuestPipVisible());
}

TEST_F(QuestsWindowTest, WorksByKeyAndTheHeroStaysPut) {
  const int year = Game().CurrentYear();
  Open();
  Press(Key::Down);
  Press(Key::Enter);
  EXPECT_EQ(Window().CurrentPageIndex(), 2);
  Press(Key::Left);
  Press(Key::Enter);
  EXPECT_TRUE(Window().SelectedQuestView());

  Press(Key::Q);
  Settle();
  Wait(0.5F);
  EXPECT_FALSE(Interface::Focused());
  // The arrow keys and Enter went to the window alone: had one reached the hero, a turn could have
  // passed and the year moved on.
  EXPECT_EQ(Game().CurrentYear(), year);
}

TEST_F(QuestsWindowTest, AFullPageTakesNoMoreTiles) {
  const auto tiles = [] { return Window().Object().GetAllInChildren<QuestView>().size(); };
  const std::size_t before = tiles();
  EXPECT_EQ(before, Quests().Quests().size());
  for (int i = 0; i < 7; ++i) Quests().AddQuest(QuestFactory::CreateDoomClock(), nullptr);
  // Seven quests are added but only five tiles appear, as the page is then full. The other two are
  // accepted without a tile and without an error.
  EXPECT_EQ(tiles(), before + 5);
}

}  // namespace
}  // namespace bw
