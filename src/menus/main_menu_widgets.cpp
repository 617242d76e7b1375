// The widgets of MainMenu; main_menu.cpp has its behaviour.

#include "core/audio/sound_effects_controller.h"
#include "core/game_control.h"
#include "menus/credits_control_script.h"
#include "menus/game_over_menu.h"
#include "menus/languages_panel.h"
#include "menus/links.h"
#include "menus/main_menu.h"
#include "menus/quit_script.h"
#include "menus/save_slot_ui.h"
#include "menus/settings_menu.h"
#include "store/platform.h"
#include "ui_kit/bounce_script.h"
#include "ui_kit/fader.h"
#include "ui_kit/theme.h"
#include "ui_kit/tooltip.h"

namespace bw {
namespace {

constexpr int kSlotCount = 3;

}  // namespace

void MainMenu::OnCreate() {
  BuildFrame();
  BuildTitle();
  BuildMainButtons();
  BuildLoadingTip();

  _gameSlotsGroup = &MakeGroup(kit::Row(*this, At(Anchor::Center, {kFit, kFit}, {0, -24}), 28));
  // Slots count from 0, so these are 0, 1 and 2, and the card passes the same number to the save
  // functions.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    _gameSlotsGroup->Add<SaveSlotUI>("Slot " + std::to_string(slot), slot, *this);
  }
  // The pointer keeps its own type, because OnStart calls Initialize on it; MakeGroup would give
  // back a plain Widget.
  _settingsGroup = &Add<SettingsMenu>("Options", _music, _clouds);
  MakeGroup(*_settingsGroup);
  _creditsGroup = &MakeGroup(Add<CreditsControlScript>("Credits"));
  _languagesPanel = &MakeGroup(Add<LanguagesPanel>("Languages"));
  _gameOverPanel = &MakeGroup(Add<GameOverMenu>("Game Over"));

  // Not a group: Transition and ShowState switch it on and off themselves, without a fade. It
  // spans the menu and takes the pointer, so that clicks do not reach the groups while they
  // change.
  _transitionBlocker = &Add("Transition Blocker", Overlay());
  _transitionBlocker->SetBlocksPointer(true);
  RequestUpdates();
}

void MainMenu::BuildFrame() {
  _backSplashPanel = &MakeGroup(Add<ColorBox>("Back Splash", kit::kInk.WithAlpha(0.45F), Overlay()));
  _headerPanel = &MakeGroup(Add("Header", At(Anchor::Top, {400, kit::kRibbonHeight}, {0, -38})));
  _headerPanel->Object().SetScale(1.2F);
  _headerText = &kit::Ribbon(*_headerPanel, "");

  Button& back = kit::IconButton(*this, "icons/arrow", At(Anchor::TopLeft, {72, 76}, {28, -26}));
  back.Object().SetName("Back");
  back.Object().Add<Tooltip>("Back");
  Wire(back, [this] { GoBack(); });
  _backButton = &MakeGroup(back);

  Button& options = kit::IconButton(*this, "icons/options", At(Anchor::TopRight, {72, 76}, {-28, -26}));
  options.Object().Add<Tooltip>("Options");
  Wire(options, [this] { SwitchToMenuState(MenuState::Settings); });
  _settingsButton = &MakeGroup(options);
}

void MainMenu::BuildTitle() {
  _titleGroup = &MakeGroup(Add("Title", At(Anchor::Top, {720, 220}, {0, -50})));
  kit::Icon(*_titleGroup, "title/logo", Free({720, 220})).Object().Add<BounceScript>(14);

  _startButtonGroup = &MakeGroup(Add("Start", Overlay()));
  Button& start =
      kit::PrimaryButton(*_startButtonGroup, "Tap to Start", At(Anchor::Bottom, {320, 76}, {0, 130}));
  // The whole picture is as good as the button.
  for (Widget* target : std::initializer_list<Widget*>{&start, _startButtonGroup}) {
    target->Clicked.Subscribe(this, [this] {
      // Not done through Wire, which would play the usual button click on top of this sound.
      SoundEffectsController::Play(SoundType::DefensePing, 0.3F);
      SwitchToMenuState(MenuState::Menu);
    });
  }
}

void MainMenu::BuildMainButtons() {
  // Shown with the settings, not with the save slots. ScreenOf lists it ahead of the settings
  // group, so the first focus goes to a setting.
  _mainButtonGroup = &MakeGroup(kit::Row(*this, At(Anchor::Bottom, {kFit, kFit}, {0, 56}), 14));
  Widget& row = *_mainButtonGroup;
  Wire(kit::PlainButton(row, "Language"), [this] { SwitchToMenuState(MenuState::Languages); });
  Wire(kit::PlainButton(row, "Credits"), [this] { SwitchToMenuState(MenuState::Credits); });
  if (!links::kMaker.empty()) Wire(kit::PlainButton(row, "Website"), [this] { GoToOrrimundWebsite(); });
  // Can be null, so the uses below are guarded. The lambdas keep the bare pointer, so the platform
  // has to outlive these buttons.
  Platform* platform = Platform::Instance();
  if (platform && platform->HasScreens()) {
    Wire(kit::PlainButton(row, "Leaderboard"), [platform] { platform->ShowLeaderboards(); });
    Wire(kit::PlainButton(row, "Achievements"), [platform] { platform->ShowAchievements(); });
  }
  if (platform && platform->CanRateGame())
    Wire(kit::PlainButton(row, "Rate"), [platform] { platform->OpenRateGame(); });
  if (!GameControl::IsMobile()) Wire(kit::DangerButton(row, "Quit"), QuitScript::QuitGame);
}

void MainMenu::BuildLoadingTip() {
  // A group so that it is hidden along with the rest, but no Screen names it: LeaveForGame is what
  // shows it.
  _loadingTipPanel =
      &MakeGroup(kit::Panel(*this, At(Anchor::Center, {620, kFit}), InColumn(6, Insets::All(32))));
  kit::Label(*_loadingTipPanel, "Generating World  Please Wait", kit::Heading(28));
  kit::Label(*_loadingTipPanel, "Loading Tip", kit::Body());
}

// Makes a widget part of the switching between states: hidden at first, with a Fader, and listed
// in _groups. Transition and ShowState fetch the Fader without a check, so whatever ScreenOf names
// must have passed through here, and once only, since a second call would add a second Fader and a
// second entry. The result is the widget that came in.
Widget& MainMenu::MakeGroup(Widget& group) {
  group.SetVisible(false);
  group.Object().Add<Fader>();
  return *_groups.emplace_back(&group);
}

// Pairs the action with the usual click sound. Both are subscribed under this menu, not under the
// button.
void MainMenu::Wire(Button& button, std::function<void()> action) {
  button.Clicked.Subscribe(this, SoundEffectsController::UIButtonClicked);
  button.Clicked.Subscribe(this, std::move(action));
}

}  // namespace bw
