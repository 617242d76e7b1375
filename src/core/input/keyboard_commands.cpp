/*
 * Reads the keys once per update and sends them to whatever has the player's attention.
 * Development keys come first and work even when the rest is blocked. A busy tutorial or a
 * blocking message box then stops everything, and an active event keeps the remaining keys to
 * itself. Otherwise the map keys are read unless the pause menu is open, and Escape comes last.
 */
#include "core/input/keyboard_commands.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "core/input/development_keys.h"
#include "encounters/event_sequence.h"
#include "encounters/event_view.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "hud/action_bar.h"
#include "hud/building/build_bar.h"
#include "hud/building/tech_tree_window.h"
#include "hud/sidebar/character_view.h"
#include "hud/sidebar/sidebar.h"
#include "menus/pause_menu.h"
#include "quests/window/quests_window.h"
#include "ui_kit/message_box.h"
#include "ui_kit/sliding_panel.h"

namespace bw {
namespace {

constexpr std::array kDigits{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5, Key::Digit6};
constexpr int kItemSlots = 2;

// Only the first pressed digit in the order of kDigits counts. With the build bar open, Digit3
// runs button 2; with it closed, index 2 lies past the item slots and nothing happens.
void ReadDigits(GameManager& game) {
  const auto digit = std::ranges::find_if(kDigits, [](Key key) { return Input::Pressed(key); });
  if (digit == kDigits.end()) return;
  const int index = static_cast<int>(digit - kDigits.begin());
  if (game.GetBuildBar().GetSlidingPanel().Open()) {
    game.GetBuildBar().RunBuildButtonBehavior(index);
  } else if (index < kItemSlots) {
    game.GetSidebar().GetCharacterView().OnItemClicked(index);
  }
}

// The two windows lie in the same place, so one makes way for the other.
void ReadWindowKeys(GameManager& game) {
  SlidingPanel& quests = game.GetQuestsWindow().GetSlidingPanel();
  SlidingPanel& book = game.GetTechTreeWindow().GetSlidingPanel();
  // An open window keeps these keys alive even when the game is not waiting, so that Q can still
  // close the quests.
  if (!quests.Open() && !book.Open() && !game.WaitingForPlayerMove()) return;

  if (Input::Pressed(Key::Q)) {
    quests.ToggleOpen();
    // Closed whichever way the toggle went, so the two are never left open together by this key.
    book.SetOpen(false);
  } else if (Input::Pressed(Key::B)) {
    game.GetTechTreeWindow().OpenWindow(TechTreeWindow::kImprovementsPage);
    quests.SetOpen(false);
  }
}

// Each key asks anew whether the game waits, as the one before may have changed that.
void ReadMapKeys(GameManager& game) {
  if (Input::Pressed(Key::X) && game.PlayerHostWorldArea()) game.SetFixedCamera(!game.FixedCamera());
  if (Input::Pressed(Key::Enter) && game.GetActionBar().GetSlidingPanel().Open()) game.OnEnterButtonClicked();
  ReadWindowKeys(game);
  if (game.WaitingForPlayerMove()) ReadDigits(game);
}

}  // namespace

void KeyboardCommands::OnUpdate() {
  GameManager& game = GameManager::Instance();
  if (kDevelopmentBuild) ReadDevelopmentKeys(game);
  if (game.TutorialBusy() || MessageBox::IsOpenAndBlocking()) return;

  if (game.GetEventView().Active()) {
    EventSequence* sequence = game.GetEventView().GetCurrentSequence();
    // Enter must not confirm a choice while the pause menu is open.
    if (sequence && Input::Pressed(Key::Enter) && !game.GetPauseMenu().Open()) sequence->DoSelectedAction();
    // Returning here also keeps Escape from toggling the menu during an event.
    return;
  }
  if (!game.GetPauseMenu().Open()) ReadMapKeys(game);
  // Stands outside the check above so that Escape can close the menu as well as open it.
  if (Input::Pressed(Key::Escape) && !game.GetPlayer().Dead()) game.GetPauseMenu().ToggleMenu();
}

}  // namespace bw
