#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/ui/widget.h"

namespace bw {

class Node;

struct DriverOptions {
  std::uint64_t seed = 1;
  bool mobile = false;
  Date today{2026, 6, 10};
  std::string language = "en";
  // A temporary folder, removed afterwards, unless one is given.
  std::optional<std::filesystem::path> dataFolder;
  // Needed for Capture; slower to start.
  bool pictures = false;
  int width = 1280;
  int height = 720;
};

// Thrown when the game does not get to where it is expected.
struct PlaytestFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Runs the real game without a window, and works it as a player would, through pointer and key events.
// It starts in the menu scene.
class Driver : public Trackable {
 public:
  explicit Driver(const DriverOptions& options = {});
  ~Driver() override;

  const DriverOptions& Options() const { return _options; }
  // The warnings and errors logged so far.
  std::vector<std::string>& Problems() { return _problems; }

  // Time. Waits are in real seconds, so they also pass while the game's time stands still.
  void Frames(int count = 1);
  void Wait(float seconds);
  // Throws when `done` still does not hold after that long.
  void WaitUntil(std::string_view what, const std::function<bool()>& done, float seconds = 60);

  // Input. A click is a touch when the game runs as mobile.
  void Press(Key key);
  void Type(std::string_view text);
  void Hover(Vec2 point);
  // Waits until the widget can be reached and has come to rest.
  void Hover(const Widget& widget);
  void ClickAt(Vec2 point);
  void RightClickAt(Vec2 point);
  void Drag(Vec2 from, Vec2 to);
  // Waits until the widget can be reached and has come to rest.
  void Click(const Widget& widget);
  // The same for the widget whose object has this name.
  void Click(std::string_view name);
  void Click(const Node& node);
  // The widget of that name that the player could click now, if any.
  static Widget* FindReachable(std::string_view name);

  // Goes straight to the game scene (a new game, or slot 0 if it exists) and waits for the first move.
  void StartGame();
  // The same for the tutorial, whose first message is left unanswered.
  void StartTutorial();
  // Makes these bytes slot 0 and loads it. No turn has started when this returns; false when they are
  // refused.
  bool TryLoad(std::string_view bytes);
  // Lets the game run, answering each message with its first button, until the player may move.
  void Settle();
  // Lets the game run until the player may move, a message waits for an answer or an encounter is open.
  void WaitForPlayer();
  // Clicks a button of the message on screen.
  void Answer(int option = 0);

  // Staging, for tests and pictures: puts the hero on a node of any area, and looks there.
  void Teleport(Node& node);

  void Capture(const std::filesystem::path& file);

 private:
  // The middle of the widget, once the player can reach it and it has come to rest.
  Vec2 RestingPlace(const Widget& widget);

  DriverOptions _options;
  std::filesystem::path _temporaryFolder;
  std::vector<std::string> _problems;
  std::optional<Engine> _engine;
};

}  // namespace bw
