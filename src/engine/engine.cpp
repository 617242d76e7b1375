/*
 * Brings up the game's services, drives them one frame at a time and takes them down in turn. The
 * constructor picks the backends by video mode, with the plain base classes where nothing real is
 * wanted. Run wraps Frame in real-time pacing, while Frame can also be called alone with a chosen
 * length. Pictures for the window and for captures both come from BuildPicture.
 */
#include "engine/engine.h"

#include <chrono>
#include <ctime>
#include <random>
#include <thread>

#include "engine/backends/renderer.h"
#include "engine/backends/sound_device.h"
#include "engine/backends/window.h"
#include "engine/base/dice.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"
#include "engine/text/localization.h"
#include "engine/ui/interface.h"

namespace bw {
namespace {

// After a stall the game goes on from where it was, and does not leap.
constexpr float kLongestFrame = 0.1F;

Engine* current = nullptr;

Date LocalDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The C library counts years from 1900 and months from 0, so 124 and 6 become 2024 and 7.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::uint64_t FreshSeed() {
  std::random_device source;
  return std::uint64_t{source()} << 32 | source();
}

std::unique_ptr<Window> OpenWindow(const EngineOptions& options) {
  const Pixels size(options.width, options.height);
  switch (options.video) {
    case VideoMode::Window: return OpenDesktopWindow(options.title, size);
    case VideoMode::Offscreen: return OpenOffscreenWindow(size);
    case VideoMode::Headless: break;
  }
  return std::make_unique<Window>(size);
}

bool IsWebLink(std::string_view url) {
  // The prefix must be in lower case. Spaces, control bytes and non-ASCII bytes are refused; as
  // unsigned char, bytes from 0x80 up compare as large, not as negative.
  return (url.starts_with("https://") || url.starts_with("http://")) &&
         std::ranges::all_of(url, [](unsigned char byte) { return byte > ' ' && byte < 0x7F; });
}

}  // namespace

Engine::Engine(const EngineOptions& options) {
  Folders::Assets();  // Throws when they are missing, before any window opens.
  if (options.dataFolder) {
    Folders::UseOneFolder(*options.dataFolder);
  } else {
    Folders::UseUserFolders(options.folderName);
  }
  Time::Reset(options.today ? *options.today : LocalDate());
  Dice::SeedAll(options.seed ? *options.seed : FreshSeed());
  Input::Reset();
  // The folders must be chosen by now, since they decide where settings are kept, and the language
  // below falls back on a stored setting.
  Settings::Load();
  Localization::SetLanguage(options.language.value_or(
      Settings::GetString(Localization::kSettingsKey, Localization::kDefaultLanguage)));

  _window = OpenWindow(options);
  if (const Sprite* icon = Sprites::Find(options.icon)) _window->SetIcon(*icon);
  // Offscreen still draws with the graphics library, so only Headless gets the plain renderer.
  _renderer = options.video == VideoMode::Headless ? std::make_unique<Renderer>() : MakeGlRenderer();
  _drawList = std::make_unique<DrawList>(*_renderer);
  _sound = options.video == VideoMode::Window ? OpenSpeakers() : std::make_unique<SoundDevice>();
  _scene = std::make_unique<Scene>();
  // Set last, so a constructor that throws leaves no pointer to a half-built engine.
  current = this;
}

Engine::~Engine() {
  // Reset by hand while Current and the sound device still work, and before the save, so that late
  // changes are written.
  _scene.reset();  // Its last steps may still play a sound or change a setting.
  Settings::Save();
  current = nullptr;
}

Engine& Engine::Current() { return *current; }

void Engine::Run() {
  using Clock = std::chrono::steady_clock;
  // A little less than a frame: where the screen sets the pace at 60 a second, the sleep must not miss its
  // beat.
  constexpr std::chrono::duration<float> kShortestFrame(kFrameTime * 0.97F);
  float seconds = kFrameTime;
  for (Clock::time_point start = Clock::now(); !_quitting;) {
    Frame(seconds);
    // A frame that took longer gives a negative duration, and the sleep returns at once.
    std::this_thread::sleep_for(kShortestFrame - (Clock::now() - start));
    const Clock::time_point end = Clock::now();
    // The sleep counts too, and the next frame starts from this same instant, so no time slips
    // between frames. A stall of 2 seconds advances the game by 0.1.
    seconds = std::min(std::chrono::duration<float>(end - start).count(), kLongestFrame);
    start = end;
  }
}

void Engine::Frame(float seconds) {
  // Closing the window only sets the flag; this frame still runs to its end.
  if (!_window->Poll()) Quit();
  // Follows Poll, so that what has been reported by then counts in this frame.
  Input::BeginFrame();
  Time::Advance(seconds);
  _scene->BeginFrame();
  Interface::DispatchInput();
  _scene->RunFrame();
  _sound->Update();
  Settings::SaveIfDue();
  if (_window->IsShown()) {
    _renderer->DrawToWindow(BuildPicture());
    _window->Present();
  }
}

const Picture& Engine::BuildPicture() {
  // Drawing changes nothing in the scene, so the layout has to be up to date before the walk.
  Interface::UpdateLayout();
  return _drawList->Build(Scene::Root(), Viewport::Fit(_window->Size()));
}

std::optional<Bitmap> Engine::Capture() { return _renderer->DrawToBitmap(BuildPicture()); }

bool Engine::Capture(const std::filesystem::path& file) {
  const std::optional<Bitmap> bitmap = Capture();
  return bitmap && bitmap->WritePng(file);
}

void Engine::Resize(int width, int height) { _window->Resize({width, height}); }

float Engine::DotsPerInch() const { return _window->DotsPerInch(); }

float Engine::PixelsPerCanvasUnit() const { return Viewport::Fit(_window->Size()).PixelsPerCanvasUnit(); }

bool Engine::OpenLink(std::string_view url) { return IsWebLink(url) && _window->OpenLink(std::string(url)); }

void Engine::SetClipboard(std::string_view text) { _window->SetClipboard(std::string(text)); }

}  // namespace bw
