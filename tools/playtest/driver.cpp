/*
 * Steps the engine by hand and feeds it input, so the game moves on only as frames are run here.
 * Every wait comes down to Frames: WaitUntil tests a condition between frames, RestingPlace uses
 * it to find where a widget can be hit, and clicks by widget or name go through that. Above them,
 * WaitForPlayer and Settle carry the game to the next decision. A wait that runs out throws
 * PlaytestFailure.
 */
#include "playtest/driver.h"

#include <cstdlib>

#include "app/app.h"
#include "characters/player.h"
#include "core/camera/camera_controller.h"
#include "core/game_control.h"
#include "core/game_manager.h"
#include "core/saves/save_load_manager.h"
#include "encounters/event_view.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"
#include "hud/sidebar/sidebar.h"
#include "ui_kit/message_box.h"
#include "world/nodes/node.h"
#include "world/world_area.h"

namespace bw {
namespace {

std::filesystem::path MakeTemporaryFolder() {
  // mkdtemp writes the final name over the six X, so the string has to be writable, and the folder
  // exists on return.
  std::string path = std::filesystem::temp_directory_path() / "brindlewick-XXXXXX";
  if (!mkdtemp(path.data())) throw PlaytestFailure("Cannot make a temporary folder.");
  return path;
}

Widget* FindReachableBelow(const SceneObject& object, std::string_view name) {
  // An inactive object hides all below it. A match that cannot be reached does not end the search,
  // so a usable widget of the same name further on is still found.
  if (!object.ActiveSelf()) return nullptr;
  if (object.Name() == name) {
    if (auto* widget = object.Get<Widget>(); widget && Interface::IsReachable(*widget)) return widget;
  }
  for (const auto& child : object.Children()) {
    if (Widget* found = FindReachableBelow(*child, name)) return found;
  }
  return nullptr;
}

bool PlayerMayMove() { return GameManager::Exists() && GameManager::Instance().WaitingForPlayerMove(); }

}  // namespace

Driver::Driver(const DriverOptions& options) : _options(options) {
  // Subscribed before the engine starts, so that problems during the start are kept too.
  Log::Written.Subscribe(this, [this](LogLevel level, const std::string& line) {
    if (level != LogLevel::Info) _problems.push_back(line);
  });
  if (!options.dataFolder) _temporaryFolder = MakeTemporaryFolder();

  EngineOptions engine = DefaultEngineOptions();
  engine.video = options.pictures ? VideoMode::Offscreen : VideoMode::Headless;
  engine.width = options.width;
  engine.height = options.height;
  engine.seed = options.seed;
  engine.today = options.today;
  engine.dataFolder = options.dataFolder.value_or(_temporaryFolder);
  engine.language = options.language;
  _engine.emplace(engine);
  StartApp(options.mobile);
  Frames();
}

Driver::~Driver() {
  // The engine goes first, so that it no longer uses the folder when that is removed. The error
  // code keeps a failed removal from throwing out of the destructor.
  _engine.reset();
  std::error_code ignored;
  if (!_temporaryFolder.empty()) std::filesystem::remove_all(_temporaryFolder, ignored);
}

void Driver::Frames(int count) {
  for (int i = 0; i < count; ++i) _engine->Frame();
}

void Driver::Wait(float seconds) { Frames(RoundToInt(seconds / Engine::kFrameTime)); }

void Driver::WaitUntil(std::string_view what, const std::function<bool()>& done, float seconds) {
  const double deadline = Time::UnscaledNow() + seconds;
  while (!done()) {
    if (Time::UnscaledNow() > deadline) throw PlaytestFailure(fmt::format("Waited in vain for {}.", what));
    Frames();
  }
}

void Driver::Press(Key key) {
  Input::FeedKey(key, true);
  Input::FeedKey(key, false);
  Frames(2);
}

void Driver::Type(std::string_view text) {
  Input::FeedText(text);
  Frames();
}

void Driver::Hover(Vec2 point) {
  Input::FeedMouseMove(point);
  Frames();
}

void Driver::ClickAt(Vec2 point) {
  // A mouse button event carries no position, so the pointer must be there first; a touch brings
  // its own point.
  if (!_options.mobile) Hover(point);
  for (const bool down : {true, false}) {
    _options.mobile ? Input::FeedTouch(0, point, down) : Input::FeedMouseButton(MouseButton::Left, down);
    Frames();
  }
}

// A finger has no second button; it rests instead.
void Driver::RightClickAt(Vec2 point) {
  constexpr float kLongPress = 0.6F;
  if (!_options.mobile) Hover(point);
  for (const bool down : {true, false}) {
    _options.mobile ? Input::FeedTouch(0, point, down) : Input::FeedMouseButton(MouseButton::Right, down);
    Wait(_options.mobile && down ? kLongPress : Engine::kFrameTime);
  }
}

void Driver::Drag(Vec2 from, Vec2 to) {
  constexpr int kSteps = 10;
  // Steps 0 to 10 travel with the pointer held, and step 11 lets go, so a drag takes 12 frames. A
  // touch is fed as down at each step before that, the mouse button just once.
  for (int step = 0; step <= kSteps + 1; ++step) {
    const Vec2 point = Lerp(from, to, static_cast<float>(step) / kSteps);
    const bool down = step <= kSteps;
    if (_options.mobile) {
      Input::FeedTouch(0, point, down);
    } else {
      Input::FeedMouseMove(point);
      if (step == 0 || !down) Input::FeedMouseButton(MouseButton::Left, down);
    }
    Frames();
  }
}

void Driver::Click(const Widget& widget) { ClickAt(RestingPlace(widget)); }

void Driver::Hover(const Widget& widget) { Hover(RestingPlace(widget)); }

Vec2 Driver::RestingPlace(const Widget& widget) {
  const Ref<const Widget> target = &widget;
  std::optional<Vec2> place;
  WaitUntil(fmt::format("\"{}\" to be reachable", widget.Object().Name()), [&] {
    if (!target || !Interface::IsReachable(*target)) return false;
    // The first look has no earlier centre to compare with, so this takes at least two, a frame
    // apart. With centres at x 100, 140 and 140.5 the third look succeeds, as the widget moved
    // less than 1.
    const auto before = std::exchange(place, target->CanvasRect().Center());
    return before && glm::length(*place - *before) < 1;
  });
  return *place;
}

void Driver::Click(std::string_view name) {
  WaitUntil(fmt::format("a widget called \"{}\"", name), [&] { return FindReachable(name) != nullptr; });
  // No frame runs between the last test and this second search, so the widget is still there.
  Click(*FindReachable(name));
}

void Driver::Click(const Node& node) { ClickAt(CanvasPosition(node.Object())); }

Widget* Driver::FindReachable(std::string_view name) {
  for (Canvas* canvas : Canvas::All()) {
    if (Widget* found = canvas ? FindReachableBelow(canvas->Object(), name) : nullptr) return found;
  }
  return nullptr;
}

void Driver::StartGame() {
  Scene::Load(kGameScene);
  Frames();
  Settle();
}

void Driver::StartTutorial() {
  GameControl::Instance().Tutorial = true;
  Scene::Load(kGameScene);
  Frames();
  WaitForPlayer();
}

bool Driver::TryLoad(std::string_view bytes) {
  WriteFileAtomically(SaveLoadManager::SaveSlotPath(0), bytes);
  Scene::Load(kGameScene);
  Frames();
  return !GameControl::Instance().GameLoadFailed;
}

void Driver::Settle() {
  // One answer can bring up the next message, so the wait comes again after each. An open
  // encounter also ends the loop; the wait below then throws unless the player's move comes in
  // time.
  for (WaitForPlayer(); MessageBox::IsOpenAndBlocking(); WaitForPlayer()) Answer();
  WaitUntil("the player's move", PlayerMayMove);
}

void Driver::WaitForPlayer() {
  WaitUntil("something for the player to do", [] {
    return PlayerMayMove() || MessageBox::IsOpenAndBlocking() ||
           (GameManager::Exists() && GameManager::Instance().GetEventView().Active());
  });
}

void Driver::Answer(int option) { Click("Option " + std::to_string(option)); }

void Driver::Teleport(Node& node) {
  GameManager& game = GameManager::Instance();
  // The node must already stand in an area, though it need not be the hero's own.
  WorldArea& area = *node.HostWorldArea();
  area.OpenNeighbors(node.WorldAreaCoords());
  node.AddCharacter(ThePlayer(), /*moveCharacter=*/true, /*initialize=*/true);
  area.TurnStarted();
  game.GetSidebar().SetTargetNode(&node);
  game.RefreshGUI();
  game.GetCameraController().MoveTarget({0, 0});
  Wait(0.4F);
}

void Driver::Capture(const std::filesystem::path& file) {
  if (!_engine->Capture(file)) throw PlaytestFailure("Cannot write " + file.string());
}

}  // namespace bw
