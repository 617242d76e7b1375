/*
 * Feeds random input to the game frame by frame until enough frames have gone by or a problem
 * turns up. Every thirtieth frame it checks the game's invariants if a move is awaited, and looks
 * for something that a player could do. When there has been nothing for too long, it calls the
 * game locked up. The dice are seeded from the options, and that seed drives the choice of input.
 */
#include "core/game_manager.h"
#include "encounters/event_sequence.h"
#include "encounters/town/mating_game.h"
#include "engine/base/dice.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/interface.h"
#include "hud/fame_panel.h"
#include "hud/sidebar/sidebar.h"
#include "menus/pause_menu.h"
#include "playtest/bot/invariants.h"
#include "playtest/commands/commands.h"

namespace bw {
namespace {

// In seconds of game time, added up from the frames and not read from a clock.
constexpr float kHangTime = 60;
constexpr int kFramesBetweenChecks = 30;

// Hammers on the game with no sense at all, and watches that it neither breaks nor locks up.
class Monkey {
 public:
  explicit Monkey(Driver& driver) : _driver(driver), _dice(driver.Options().seed) {}

  void Frame() {
    if (_dice.Chance(0.12F)) Act();
    _driver.Frames();
    // The highest is kept, since a new game starts over at a low generation.
    if (GameManager::Exists())
      _topGeneration = std::max(_topGeneration, GameManager::Instance().CurrentGeneration());
    if (Time::Frame() % kFramesBetweenChecks == 0) Check();
  }

  int TopGeneration() const { return _topGeneration; }

 private:
  void Act() {
    // The limits are running totals: a roll of 65 is past the 60 for clicks and menu keys and
    // below 68, so it taps or holds some key.
    const int roll = _dice.Range(0, 100);
    if (roll < 30) return ClickSomething();
    if (roll < 60) return Tap(_dice.Pick(std::array{Key::Left, Key::Up, Key::Right, Key::Down, Key::Enter}));
    if (roll < 68) return TapOrHold(_dice.Pick(kEnumValues<Key>));
    if (roll < 78) return Input::FeedMouseMove(Anywhere());
    // Releases are likelier than presses, so a button seldom stays down for long.
    if (roll < 85) return Input::FeedMouseButton(_dice.Pick(kEnumValues<MouseButton>), _dice.Chance(0.4F));
    if (roll < 94)
      return Input::FeedTouch(_dice.Range(0, 3), _dice.Chance(0.2F) ? Vec2(0) : Anywhere(),
                              _dice.Chance(0.35F));
    if (roll < 97) return Input::FeedWheel(_dice.Uniform(-30, 30));
    // Among these are mark-up, a placeholder, a line break and bytes that are not valid UTF-8.
    if (roll < 99)
      return Input::FeedText(_dice.Pick(std::array{"a", "Ñ", "<color=red>", "{0}", "\xFF\xC3", "木", "\n"}));
    Engine::Current().Resize(_dice.Between(1, 3000), _dice.Between(1, 2000));
  }

  // Spreads over 1.1 times the canvas in both directions, so some points fall outside it.
  Vec2 Anywhere() { return kCanvasSize * Vec2{_dice.Uniform(-0.55F, 0.55F), _dice.Uniform(-0.55F, 0.55F)}; }

  static void Tap(Key key) {
    Input::FeedKey(key, true);
    Input::FeedKey(key, false);
  }

  // Holding Control or Alt would bring out the cheat keys of a development build.
  void TapOrHold(Key key) {
    if (key == Key::Control || key == Key::Alt || key == Key::BackQuote) return;
    // One key in ten stays down until a later tap of the same key lets it go.
    _dice.Chance(0.9F) ? Tap(key) : Input::FeedKey(key, true);
  }

  // Aims at a widget that takes the pointer, even one that is covered or on its way out.
  void ClickSomething() {
    std::vector<Widget*> targets = ShownWidgets();
    // Left to chance, the monkey would hardly ever stay in a game.
    std::erase_if(targets, [&](Widget* widget) {
      return !widget->TakesPointer() || (widget->Object().Name() == "Exit To Menu" && _dice.Chance(0.95F));
    });
    const Vec2 point = targets.empty() ? Anywhere() : _dice.Pick(targets)->CanvasRect().Center();
    // Lifts the fingers that earlier touches may have left down, so that they do not disturb the
    // click.
    for (int finger = 0; finger < 3; ++finger) Input::FeedTouch(finger, point, false);
    Input::FeedMouseMove(point);
    for (const bool down : {true, false}) {
      _driver.Options().mobile ? Input::FeedTouch(0, point, down)
                               : Input::FeedMouseButton(MouseButton::Left, down);
    }
  }

  static std::vector<Widget*> ShownWidgets() {
    std::vector<Widget*> widgets;
    for (Canvas* canvas : Canvas::All()) {
      if (canvas && canvas->GetSpace() == Canvas::Space::Screen) widgets.push_back(canvas);
    }
    // Goes by index because the list grows while it is walked: children are appended and visited
    // in their turn. What lies below a child without a widget is left out.
    for (std::size_t i = 0; i < widgets.size(); ++i) {
      for (const auto& child : widgets[i]->Object().Children()) {
        if (child->ActiveSelf() && child->GetGraphic() && child->GetGraphic()->AsWidget()) {
          widgets.push_back(child->GetGraphic()->AsWidget());
        }
      }
    }
    return widgets;
  }

  // Either a move is awaited, or some control can be pressed, is not covered and takes the game
  // further.
  static bool PlayerHasSomethingToDo() {
    if (GameManager::Exists() && GameManager::Instance().WaitingForPlayerMove()) return true;
    return std::ranges::any_of(ShownWidgets(), [](Widget* widget) {
      const auto* control = dynamic_cast<Control*>(widget);
      return control && control->Interactable() && Interface::IsReachable(*control) && LeadsOn(*control);
    });
  }

  // The HUD and the pause window are there also in a game that is stuck.
  static bool LeadsOn(const Control& control) {
    const SceneObject& object = control.Object();
    // The mating game counts even while its encounter takes no input.
    if (const auto* encounter = object.GetInParents<EventSequence>()) {
      return encounter->Interactable() || object.GetInParents<MatingGame>();
    }
    // The sidebar is part of the HUD and counts just while the tutorial is busy.
    if (object.GetInParents<Sidebar>()) return GameManager::Instance().TutorialBusy();
    return !object.GetInParents<FamePanel>() && !object.GetInParents<PauseMenu>();
  }

  void Check() {
    const bool paused = GameManager::Exists() && GameManager::Instance().GetPauseMenu().Open();
    if (GameManager::Exists() && GameManager::Instance().WaitingForPlayerMove()) CheckInvariants();
    // Something to do sets the time back to zero, while a pause merely holds it. Otherwise it
    // grows by the length of thirty frames, which would be half a second at 60 frames a second.
    _idleTime =
        PlayerHasSomethingToDo() ? 0 : _idleTime + (paused ? 0 : kFramesBetweenChecks * Engine::kFrameTime);
    if (_idleTime > kHangTime) throw PlaytestFailure("The game has locked up.");
  }

  Driver& _driver;
  Dice _dice;
  float _idleTime = 0;
  int _topGeneration = 0;
};

}  // namespace

void RunMonkey(const DriverOptions& options, int frames, Report& report) {
  Driver driver(options);
  Monkey monkey(driver);
  // A problem noticed by the driver ends the loop quietly, and a failure ends it by throwing. The
  // figures are reported in both cases.
  try {
    while (Time::Frame() < frames && driver.Problems().empty()) monkey.Frame();
  } catch (const PlaytestFailure& failure) {
    report.AddProblems({failure.what()});
  }
  report.Set("frames", Time::Frame());
  report.Set("generations", monkey.TopGeneration());
  report.AddProblems(driver.Problems());
}

}  // namespace bw
