/*
 * Drives the menus as a user would, by clicking controls by name or pressing keys, and then checks
 * the menu state, stored settings, save files and camera effects. A click that changes the panel
 * is followed by Await where the next step depends on the new state. Many tests go through
 * LoseAGame, because a lost game is what unlocks graphics modes and leads to the game over panel.
 * The pause tests at the end run inside a game and watch the global time scale, which menu,
 * message box and game all share.
 */
#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "core/game_control.h"
#include "core/game_manager.h"
#include "core/saves/save_load_manager.h"
#include "engine/audio/audio.h"
#include "engine/render/graphic.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "engine/text/localization.h"
#include "engine/ui/control.h"
#include "engine/ui/interface.h"
#include "menus/main_menu.h"
#include "menus/pause_menu.h"
#include "menus/save_slot_ui.h"
#include "menus/settings_menu.h"
#include "support/game_test.h"
#include "ui_kit/message_box.h"
#include "ui_kit/theme.h"
#include "ui_kit/toaster.h"

namespace bw {
namespace {

class MenuTest : public AppTest {
 protected:
  using AppTest::AppTest;

  // Searches for the menu at every poll, because it may not exist yet while scenes change, as
  // after a game ends.
  void Await(MenuState state) {
    WaitUntil(EnumName(state),
              [&] { return Scene::Find<MainMenu>() && Scene::Find<MainMenu>()->State() == state; });
  }
  void OpenOptions() {
    Click("Tap to Start");
    Click("icons/options");
    Await(MenuState::Settings);
  }
  // Deletes the first slot's file beforehand, so that StartGame begins a new game instead of going
  // on with the one lost before.
  void LoseAGame() {
    SaveLoadManager::DeleteSaveFile(0);
    StartGame();
    ThePlayer().Life().SetLifespan(0);
    Await(MenuState::GameOver);
  }
  static SaveSlotUI::Content FirstSlot() { return Scene::Find<SaveSlotUI>()->GetContent(); }
};

TEST_F(MenuTest, TheKeyboardAloneStartsAGameAndEscapeQuits) {
  Wait(2);
  Press(Key::Escape);
  // Quitting is only a request at this point, so the same test can carry on with the keyboard.
  EXPECT_TRUE(Engine::Current().IsQuitting());
  Press(Key::Enter);
  Await(MenuState::Menu);
  Frames();
  for (const Key key : {Key::Right, Key::Enter, Key::Left, Key::Enter}) Press(key);
  Settle();
  EXPECT_FALSE(GameControl::Instance().Tutorial);
  // Slots count from 0, so the keys above have moved on to the second slot, and with the tutorial
  // off.
  EXPECT_TRUE(SaveLoadManager::SaveFileExists(1));
}

TEST_F(MenuTest, ADamagedSlotIsNeverPlayedOverButCanBeDeleted) {
  WriteFileAtomically(SaveLoadManager::SaveSlotPath(0), "\x07");
  Click("Tap to Start");
  Click("Play 0");
  // A file that cannot be read must show as Damaged and not as Empty, or a new game could
  // overwrite it. Play neither starts a game nor opens a question.
  EXPECT_EQ(FirstSlot(), SaveSlotUI::Content::Damaged);
  EXPECT_FALSE(MessageBox::IsOpenAndBlocking());
  Click("Delete 0");
  // Answer 0 declines and must leave the file byte for byte as it was; answer 1 below confirms the
  // deletion.
  Answer(0);
  EXPECT_EQ(ReadFile(SaveLoadManager::SaveSlotPath(0)), "\x07");
  Click("Delete 0");
  Answer(1);
  EXPECT_EQ(FirstSlot(), SaveSlotUI::Content::Empty);
}

TEST_F(MenuTest, AFailedLoadIsReportedOnceAndLeadsToTheTitle) {
  StartGame();
  const std::string bytes = ReadFile(SaveLoadManager::SaveSlotPath(0));
  // Half of a real save starts out valid and breaks off in the middle, so loading fails after it
  // has begun.
  EXPECT_FALSE(TryLoad(bytes.substr(0, bytes.size() / 2)));
  Answer(1);
  Await(MenuState::Title);
  // A second report of the same failure would show up here as another open box.
  EXPECT_FALSE(MessageBox::IsOpenAndBlocking());
  EXPECT_TRUE(TakeProblem("Load Game Failed"));
  Problems().clear();
}

TEST_F(MenuTest, EachLostGameUnlocksTheNextGraphicsModeAndItsSlotShowsItsTotals) {
  LoseAGame();
  EXPECT_TRUE(SettingsMenu::IsGraphicsModeUnlocked(0));
  EXPECT_FALSE(SettingsMenu::IsGraphicsModeUnlocked(1));
  LoseAGame();
  Click("Back");
  // Playing the slot of a lost game leads back to its game over panel instead of into a game.
  Click("Play 0");
  Await(MenuState::GameOver);

  Click("Back");
  Click("icons/options");
  Click("Graphics Mode 1");
  Click("Graphics Mode 2");
  // Choosing one mode after another must not pile up their effects: sepia is on while threshold
  // stays off.
  EXPECT_TRUE(Camera::Main()->Effects().sepia && !Camera::Main()->Effects().threshold);
  // The label tells the present state, so clicking it turns the effects off, and the mode then
  // reads as -1.
  Click("Camera Effects On");
  EXPECT_EQ(SettingsMenu::GraphicsMode(), -1);
  EXPECT_FALSE(Camera::Main()->Effects().sepia);
}

// With a renderer that can take a picture.
class DrawingMenuTest : public MenuTest {
 protected:
  DrawingMenuTest() : MenuTest({.pictures = true}) {}
};

TEST_F(DrawingMenuTest, SharingTakesANewPictureAndSaysWhereItIs) {
  const std::filesystem::path picture = Folders::UserData() / "screenshot.png";
  // Puts a file in the way, so that the check at the end can tell a fresh picture from a leftover
  // one.
  WriteFileAtomically(picture, "an old picture");
  LoseAGame();
  Click("Share");
  ASSERT_TRUE(MessageBox::IsOpenAndBlocking());
  EXPECT_NE(MessageBox::Current().message.find(picture.string()), std::string::npos);
  // A PNG file starts with a byte outside ASCII followed by the letters PNG, hence the offset of
  // 1.
  EXPECT_EQ(ReadFile(picture).substr(1, 3), "PNG");
}

TEST_F(MenuTest, AGraphicsModeThatIsLockedOrUnknownReadsAsNone) {
  // No game has been lost here, so mode 1 is still locked, while 7 and -3 match no mode. Whatever
  // the settings file holds must be checked when it is read.
  for (const int stored : {1, 7, -3}) {
    Settings::SetInt("Graphics Mode", stored);
    SettingsMenu::RefreshGraphicsModes();
    EXPECT_EQ(SettingsMenu::GraphicsMode(), -1) << stored;
  }
}

TEST_F(MenuTest, SettingsAndTheLanguageTakeEffectAtOnceAndAreStored) {
  OpenOptions();
  Click("Music Volume");
  EXPECT_FLOAT_EQ(SettingsMenu::MusicVolume(), 0.5F);
  // Reads the volume at the one music source as well, since a stored setting alone would not prove
  // that it is heard.
  const std::vector<MusicSource*> speakers = Scene::Root().GetAllInChildren<MusicSource>();
  ASSERT_EQ(speakers.size(), 1);
  EXPECT_FLOAT_EQ(speakers.front()->Volume(), 0.5F);
  Click("Language");
  Click("es");
  EXPECT_EQ(Settings::GetString(Localization::kSettingsKey, ""), "es");
  Click("Back");
  Await(MenuState::Settings);
  EXPECT_EQ(kit::LabelOf(static_cast<Control&>(*FindReachable("Credits"))).GetText(), "Créditos");
  EXPECT_FALSE(FindReachable("Website")) << "a button without a link";
}

TEST_F(MenuTest, TheFocusRingStaysOnTheLanguageChosenByPointerOrByKeys) {
  OpenOptions();
  Click("Language");
  Await(MenuState::Languages);
  const auto ringOn = [] { return Interface::Focused() ? Interface::Focused()->Object().Name() : ""; };
  EXPECT_EQ(ringOn(), "en");
  Click("es");
  EXPECT_EQ(Localization::Language(), "es");
  EXPECT_EQ(ringOn(), "es");
  // The keys carry on from where the click left the ring: Up from es reaches en. Had the click
  // changed the language without moving the ring, the key would start from the wrong entry.
  for (const Key key : {Key::Up, Key::Enter}) Press(key);
  EXPECT_EQ(Localization::Language(), "en");
  EXPECT_EQ(ringOn(), "en");
  for (const Key key : {Key::Down, Key::Enter}) Press(key);
  EXPECT_EQ(Localization::Language(), "es");
  EXPECT_EQ(ringOn(), "es");

  Click("Back");
  Await(MenuState::Settings);
  Click("Language");
  Await(MenuState::Languages);
  EXPECT_EQ(ringOn(), "es") << "where the panel opens";
}

TEST_F(MenuTest, TheTitlesCloudsDriftBetweenTheSkyAndTheAppleTree) {
  // Pairs compare by sorting layer first and by order within the layer second. If both objects of
  // a comparison were missing, their pairs would be equal and the strict less-than would fail.
  const auto depth = [](std::string_view name) {
    const SceneObject* object = Scene::Root().FindDescendant(name);
    const Graphic* graphic = object ? object->GetGraphic() : nullptr;
    return graphic ? std::pair(graphic->GetSortingLayer(), graphic->SortingOrder())
                   : std::pair(SortingLayer::Ground, std::numeric_limits<int>::min());
  };
  EXPECT_LT(depth("Backdrop"), depth("MenuCloudParticles"));
  EXPECT_LT(depth("MenuCloudParticles"), depth("Foreground"));
}

// The title's view is 12.8 world units wide: a hundred pixels each at 1280 by 720, 75 at 960 by 540.
TEST_F(MenuTest, TheTitlesCloudsVisiblyDriftAcrossTheSkyAndNewOnesKeepComing) {
  auto& clouds =
      *dynamic_cast<ParticleSystem*>(Scene::Root().FindDescendant("MenuCloudParticles")->GetGraphic());
  const auto positions = [&] {
    std::vector<Vec2> all;
    for (const Particle& particle : clouds.Particles()) all.push_back(particle.position);
    return all;
  };
  // Half of the view's 12.8 units, so -6.4 and 6.4 are its left and right edges.
  constexpr float kEdge = 6.4F;
  constexpr float kStep = 3;
  float slowest = std::numeric_limits<float>::max();
  std::vector<int> arrivalsByMinute(4);
  std::vector<Vec2> before = positions();
  // Samples four minutes in steps of 3 seconds, 20 to a minute. Each step is filed under the
  // minute in which it starts: 57 falls into minute 0 and 60 into minute 1.
  for (float passed = 0; passed < 60 * arrivalsByMinute.size(); passed += kStep) {
    Wait(kStep);
    const std::vector<Vec2> after = positions();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
      // Counts only clouds that began the step in view, so one that has left on the right and
      // starts again on the left does not look like a backward move. One that vanished in mid-sky
      // would.
      if (std::abs(before[i].x) < kEdge) slowest = std::min(slowest, after[i].x - before[i].x);
      if (before[i].x < -kEdge && after[i].x >= -kEdge) ++arrivalsByMinute[static_cast<int>(passed / 60)];
    }
    before = after;
  }
  EXPECT_GT(slowest, 0.5F) << "in " << kStep << " s, to the right";
  for (std::size_t minute = 0; minute < arrivalsByMinute.size(); ++minute) {
    EXPECT_GE(arrivalsByMinute[minute], 3) << "clouds that drift in from the left in minute " << minute;
  }
}

class HalloweenPhoneMenuTest : public MenuTest {
 protected:
  HalloweenPhoneMenuTest() : MenuTest({.mobile = true, .today = {2026, 10, 31}}) {}
};

TEST_F(HalloweenPhoneMenuTest, AnnouncesTheHolidayAndUnlocksNoGraphicsMode) {
  Await(MenuState::Title);
  EXPECT_EQ(Scene::Find<Toaster>()->Current().title, "Halloween");
  EXPECT_FALSE(SettingsMenu::UseCameraEffects());
  LoseAGame();
  // The same loss unlocks mode 0 in the test without a phone.
  EXPECT_FALSE(SettingsMenu::IsGraphicsModeUnlocked(0));
}

class PauseTest : public GameTest {
 protected:
  static PauseMenu& Menu() { return GameManager::Instance().GetPauseMenu(); }
};

TEST_F(PauseTest, StopsTimeOnlyWhileTheGameIsBusyAndLeavingStartsItAgain) {
  Press(Key::Escape);
  // While the game waits for the player, time may run on behind the menu, but the hero must not
  // accept moves.
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(GameManager::Instance().WaitingForPlayerMove());
  Press(Key::Enter);
  Settle();

  GameManager::Instance().SetState(GameState::Advancing);
  Press(Key::Escape);
  EXPECT_EQ(Time::Scale(), 0);
  Click("Exit To Menu");
  Frames();
  EXPECT_EQ(Scene::Index(), kMenuScene);
  // The time scale outlives the scene, so a menu that left it at 0 would hand the title a standing
  // clock.
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PauseTest, NeverStopsTimeThatAMessageHasStartedAgain) {
  GameManager::Instance().SetState(GameState::Advancing);
  Time::SetScale(0);
  MessageBox::Show({.closedCallback = [] { Time::SetScale(1); }});
  // The menu opens while the message already holds time at 0. If it remembered that 0 and put it
  // back on Resume, it would undo the message's callback and the game would stand still.
  Menu().Show();
  Answer();
  Click("Resume");
  Wait(0.5F);
  EXPECT_FALSE(Menu().Open());
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace bw
