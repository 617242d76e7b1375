#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/time.h"
#include "engine/render/bitmap.h"

namespace bw {

class DrawList;
class Renderer;
class Scene;
class SoundDevice;
class Window;
struct Picture;

inline constexpr bool kDevelopmentBuild = BRINDLEWICK_DEVELOPMENT;

enum class VideoMode {
  Window,     // with sound and real input
  Offscreen,  // draws only when a picture is asked for; no window, no sound
  Headless,   // never touches the graphics library
};

struct EngineOptions {
  std::string title;
  std::string folderName;  // below the user's data and settings folders
  std::string icon;        // a sprite's name
  VideoMode video = VideoMode::Window;
  int width = 1280;
  int height = 720;
  std::optional<std::uint64_t> seed;
  std::optional<Date> today;
  // Keeps saves and settings here in place of the user's folders.
  std::optional<std::filesystem::path> dataFolder;
  // Overrides the stored language.
  std::optional<std::string> language;
};

// Owns the backends and the scene, and runs the frames. There is one at a time; each starts with fresh
// clocks, dice, input and settings. Throws, with one clear line, when there are no assets or no graphics.
class Engine {
 public:
  static constexpr float kFrameTime = 1.F / 60;

  explicit Engine(const EngineOptions& options);
  ~Engine();

  static Engine& Current();

  // Runs frames in real time until the window is closed or Quit is called.
  void Run();
  // Runs one frame of that length: input, the interface, the scene and, in a window, the picture.
  void Frame(float seconds = kFrameTime);
  void Quit() { _quitting = true; }
  bool IsQuitting() const { return _quitting; }

  // Draws the scene as it stands into a PNG file. False when that fails or there is nothing to draw with.
  bool Capture(const std::filesystem::path& file);
  std::optional<Bitmap> Capture();
  // Does all the work of drawing but the graphics card's, so it works headless too.
  const Picture& BuildPicture();
  void Resize(int width, int height);

  // 0 when the screen does not say.
  float DotsPerInch() const;
  float PixelsPerCanvasUnit() const;

  // Hands a web link to the desktop; anything else is refused.
  bool OpenLink(std::string_view url);
  void SetClipboard(std::string_view text);

  // For Audio and MusicSource.
  SoundDevice& Sound() { return *_sound; }

 private:
  std::unique_ptr<Window> _window;
  std::unique_ptr<Renderer> _renderer;
  std::unique_ptr<DrawList> _drawList;
  std::unique_ptr<SoundDevice> _sound;
  std::unique_ptr<Scene> _scene;
  bool _quitting = false;
};

}  // namespace bw
