#pragma once

#include "engine/base/enum.h"
#include "engine/ui/control.h"

namespace bw {

class MusicManager;
class ParticleSystem;
class ScreenFader;
class SettingsMenu;
class Text;
class Toaster;

BW_ENUM(MenuState, Title, Menu, SaveSlots, Settings, Timeline, Credits, GameOver, Transitioning, Languages)

// The front end: a few groups of widgets, of which each state shows some, fading from one state to the next.
class MainMenu : public Widget {
 public:
  MainMenu(MusicManager& music, ParticleSystem& clouds) : Widget(Overlay()), _music(music), _clouds(clouds) {}

  MenuState State() const { return _menuState; }
  // These are ignored during a transition.
  void SwitchToMenuState(MenuState state);
  void GoBack();
  void LoadGameScene();
  void OpenUrl(std::string_view url) const;
  void GoToOrrimundWebsite() const;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  // What a state shows. The keyboard starts on the first control of its last group.
  struct Screen {
    std::string headerTerm;
    std::vector<Widget*> groups;
  };

  void BuildTitle();
  void BuildFrame();
  void BuildMainButtons();
  void BuildLoadingTip();
  Widget& MakeGroup(Widget& group);
  void Wire(Button& button, std::function<void()> action);

  void Arrive();
  void ReportFailedLoad();
  void UnlockNextGraphicsMode();
  void AnnounceHoliday();

  Screen ScreenOf(MenuState state) const;
  Routine Transition(MenuState state);
  void ShowState(MenuState state);
  void FocusFirstControl();
  Routine LeaveForGame();

  MusicManager& _music;
  ParticleSystem& _clouds;
  MenuState _menuState = MenuState::Title;
  bool _holidayAnnounced = false;
  Toaster* _toaster = nullptr;
  ScreenFader* _screenFader = nullptr;
  Widget* _transitionBlocker = nullptr;
  Text* _headerText = nullptr;
  Control* _firstControl = nullptr;

  std::vector<Widget*> _groups;
  Widget* _backSplashPanel = nullptr;
  Widget* _headerPanel = nullptr;
  Widget* _backButton = nullptr;
  Widget* _settingsButton = nullptr;
  Widget* _titleGroup = nullptr;
  Widget* _startButtonGroup = nullptr;
  Widget* _mainButtonGroup = nullptr;
  Widget* _gameSlotsGroup = nullptr;
  SettingsMenu* _settingsGroup = nullptr;
  Widget* _creditsGroup = nullptr;
  Widget* _languagesPanel = nullptr;
  Widget* _gameOverPanel = nullptr;
  Widget* _loadingTipPanel = nullptr;
};

}  // namespace bw
