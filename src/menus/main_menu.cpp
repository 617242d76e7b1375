/*
 * Drives the front end as a state machine over groups of widgets. SwitchToMenuState starts
 * Transition, which marks the state as Transitioning, fades the groups out, waits, and hands over
 * to ShowState, which brings in the groups that ScreenOf lists. Transitioning doubles as a lock:
 * switches, links and the start of a game are dropped until ShowState stores the new state.
 * OnStart chooses the way in: the report of a failed load, the game over screen or the title.
 * LeaveForGame takes the lock and does not give it back.
 */
#include "menus/main_menu.h"

#include "core/game_control.h"
#include "core/saves/save_load_manager.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/text/localization.h"
#include "engine/ui/interface.h"
#include "menus/links.h"
#include "menus/settings_menu.h"
#include "ui_kit/fader.h"
#include "ui_kit/message_box.h"
#include "ui_kit/screen_fader.h"
#include "ui_kit/toaster.h"

namespace bw {
namespace {

constexpr float kFadeTime = 0.5F;
constexpr float kPauseBetweenStates = 0.8F;

}  // namespace

void MainMenu::SwitchToMenuState(MenuState state) {
  if (_menuState != MenuState::Transitioning) StartRoutine(Transition(state));
}

void MainMenu::GoBack() {
  switch (_menuState) {
    case MenuState::Menu: return SwitchToMenuState(MenuState::Title);
    case MenuState::Credits:
    case MenuState::Languages: return SwitchToMenuState(MenuState::Settings);
    case MenuState::Title:
    case MenuState::Transitioning: return;
    default: return SwitchToMenuState(MenuState::Menu);
  }
}

void MainMenu::LoadGameScene() {
  if (_menuState != MenuState::Transitioning) StartRoutine(LeaveForGame());
}

void MainMenu::OpenUrl(std::string_view url) const {
  if (_menuState != MenuState::Transitioning) Engine::Current().OpenLink(url);
}

void MainMenu::GoToOrrimundWebsite() const { OpenUrl(links::kMaker); }

void MainMenu::OnStart() {
  _toaster = Scene::Find<Toaster>();
  _screenFader = Scene::Find<ScreenFader>();
  _screenFader->SetColor(kWhite);
  _screenFader->FadeTo(kWhite.WithAlpha(0), kFadeTime);

  // The exchange reads the flag and clears it, so one failed load is reported once. Arrive may
  // unlock a graphics mode, so when it runs here it has to come before Initialize, which reads
  // what is unlocked.
  std::exchange(GameControl::Instance().GameLoadFailed, false) ? ReportFailedLoad() : Arrive();
  _settingsGroup->Initialize();
}

// A message box takes the focus, and leaves with it.
void MainMenu::OnUpdate() { FocusFirstControl(); }

void MainMenu::FocusFirstControl() {
  if (_firstControl && _firstControl->IsActive() && !Interface::Focused()) _firstControl->Focus();
}

void MainMenu::Arrive() {
  // _menuState is already Title here, but the switch is still needed: the groups start hidden, and
  // it is ShowState that brings them in.
  if (!GameControl::Instance().MenuGameOver) return SwitchToMenuState(MenuState::Title);
  if (!GameControl::IsMobile()) UnlockNextGraphicsMode();
  SwitchToMenuState(MenuState::GameOver);
}

void MainMenu::ReportFailedLoad() {
  MessageBox::Show({.title = Localize("Load Game Failed"),
                    .message = Localize("Load Game Failed Message"),
                    .buttonText = {links::kSupport.empty() ? "" : Localize("Report"), Localize("Cancel")},
                    .optionSelectedCallback = [this](int option) {
                      // The link must open before Arrive, whose transition would make OpenUrl do
                      // nothing. Both answers go on to Arrive, since the menu has no screen up
                      // yet.
                      if (option == 0) OpenUrl(links::kSupport);
                      Arrive();
                    }});
}

void MainMenu::UnlockNextGraphicsMode() {
  static constexpr std::pair<const char*, const char*> kNews[SettingsMenu::kGraphicsModeCount] = {
      {"Graphics Mode 1 Unlocked Message", "icons/fame_bw"},
      {"Graphics Mode 2 Unlocked Message", "icons/fame_vintage"}};
  GlobalData data = SaveLoadManager::LoadData();
  for (int mode = 0; mode < SettingsMenu::kGraphicsModeCount; ++mode) {
    // The exchange marks the mode as unlocked and returns what it was. With the first unlocked and
    // the second not, mode 0 is passed over, mode 1 is announced and saved, and the method ends.
    // With none left to unlock, nothing is saved.
    if (std::exchange(data.GraphicsModesUnlocked[mode], true)) continue;
    _toaster->Show({.title = Localize("Graphics Mode Unlocked"),
                    .description = Localize(kNews[mode].first),
                    .icon = Sprites::Get(kNews[mode].second),
                    .showCheckmark = true});
    SaveLoadManager::SaveData(data);
    return;
  }
}

void MainMenu::AnnounceHoliday() {
  const Holiday holiday = HolidayHelper::CurrentHoliday();
  // The flag is touched only when there is a holiday, so one that begins while the menu is open is
  // still announced at the next visit to the title.
  if (holiday == Holiday::None || std::exchange(_holidayAnnounced, true)) return;
  const auto announce = [this](const char* title, const char* description, const char* icon) {
    _toaster->Show(
        {.title = Localize(title), .description = Localize(description), .icon = Sprites::Get(icon)});
  };
  if (holiday == Holiday::Halloween) announce("Halloween", "Halloween Description", "icons/halloween");
  if (holiday == Holiday::Christmas) announce("Winterfest", "Winterfest Description", "icons/christmas");
}

MainMenu::Screen MainMenu::ScreenOf(MenuState state) const {
  const auto framed = [this](std::string header, std::vector<Widget*> groups) {
    // These go in front because ShowState takes the first control from the last group, so the
    // focus starts on the slots rather than on the back button. Timeline adds no group, so there
    // the back button is last.
    groups.insert(groups.begin(), {_backSplashPanel, _headerPanel, _backButton});
    return Screen{std::move(header), std::move(groups)};
  };
  switch (state) {
    case MenuState::Title: return {"", {_titleGroup, _startButtonGroup}};
    case MenuState::Menu:
    case MenuState::SaveSlots: return framed("Choose A Slot", {_settingsButton, _gameSlotsGroup});
    case MenuState::Settings: return framed("Options", {_mainButtonGroup, _settingsGroup});
    case MenuState::Timeline: return framed("Timeline", {});
    case MenuState::Credits: return framed("Credits", {_creditsGroup});
    case MenuState::Languages: return framed("Change Language", {_languagesPanel});
    case MenuState::GameOver: return {"", {_gameOverPanel, _backButton}};
    case MenuState::Transitioning: break;
  }
  return {};
}

Routine MainMenu::Transition(MenuState state) {
  _menuState = MenuState::Transitioning;
  _transitionBlocker->SetVisible(true);
  for (Widget* group : _groups) group->Object().Get<Fader>()->Fade(FadeDirection::Out, kFadeTime);
  // 0.5 s for the fade and 0.8 s of pause make 1.3 s before the next screen.
  co_await Seconds(kFadeTime + kPauseBetweenStates);
  ShowState(state);
}

// The groups that show a save fill themselves when they are shown.
void MainMenu::ShowState(MenuState state) {
  Log::Info("Menu: {}", state);
  _menuState = state;
  _transitionBlocker->SetVisible(false);
  const Screen screen = ScreenOf(state);
  _headerText->SetTerm(screen.headerTerm);
  for (Widget* group : _groups) group->SetVisible(false);
  for (Widget* group : screen.groups) group->Object().Get<Fader>()->Fade(FadeDirection::In, kFadeTime);
  // The list must not be empty here, so Transitioning, for which ScreenOf returns no groups, is
  // not a state to ask for.
  _firstControl = screen.groups.back()->Object().GetInChildren<Control>();
  // At once, so that a key pressed as the screen appears is not lost.
  FocusFirstControl();

  if (state == MenuState::Title) AnnounceHoliday();
  // Cleared only once the screen is up, so the next arrival goes to the title unless the flag is
  // set again.
  if (state == MenuState::GameOver) GameControl::Instance().MenuGameOver = false;
}

// The world stands within a frame or two; the fade is for the eye, and meets the game's own fade from white.
Routine MainMenu::LeaveForGame() {
  _menuState = MenuState::Transitioning;
  // No Fader is used here: the groups vanish at once and the loading tip, which is in no Screen,
  // takes their place.
  for (Widget* group : _groups) group->SetVisible(group == _loadingTipPanel);
  co_await Seconds(kPauseBetweenStates);
  co_await _screenFader->FadeTo(kWhite, kFadeTime);
  Scene::Load(kGameScene);
}

}  // namespace bw
