/*
 * Opens SDL windows with an OpenGL ES 3 context, either on the desktop or hidden. GlContext starts
 * SDL, creates the window and its context, and takes all of it down again. The desktop window is
 * polled for events, which go through SdlInput to Input, and then shows what was drawn by swapping
 * buffers. The offscreen one only keeps a context alive and leaves the rest to the headless base
 * class.
 */
#include <SDL.h>

#include "engine/backends/muted_stderr.h"
#include "engine/backends/sdl_input.h"
#include "engine/backends/window.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

#if BRINDLEWICK_SANITIZE
// Mesa unloads its drivers before the program ends. LeakSanitizer then no longer sees their globals, and
// reports all that those point at as leaked. So in the sanitizer build nothing is ever unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }
// SDL talks to the desktop through D-Bus, which keeps its own buffers to the end.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus";
}  // NOLINT(*-reserved-identifier)
#endif

namespace bw {
namespace {

constexpr Pixels kSmallestWindow{640, 360};
constexpr float kIconPixels = 128;

// The message is put together before SDL_Quit, while SDL's error text is still there. Quitting
// here is needed because a constructor that throws never gets to its destructor.
[[noreturn]] void Fail(std::string_view problem) {
  const std::string message = fmt::format("{}: {}", problem, SDL_GetError());
  SDL_Quit();
  throw std::runtime_error(message);
}

// SDL's video system, with one window and its OpenGL ES 3 context.
class GlContext {
 public:
  // A null `driver` leaves the choice to SDL.
  GlContext(const char* driver, const std::string& title, Pixels size, Uint32 flags) {
    const MutedStderr muted;
    if (driver) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    // On the desktop SDL turns an interrupt or a termination signal into SDL_QUIT, which Poll
    // reports. The offscreen window never polls, so there the signals must keep their usual
    // effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, driver ? "1" : "0");
    // Otherwise SDL would also report each touch as a mouse event, and Input would get it twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("cannot open the display");
    // Without a display SDL quietly picks a driver that shows nothing.
    const std::string_view chosen = SDL_GetCurrentVideoDriver();
    // A hint, which SDL also reads from the environment, means that the driver was asked for by
    // name, as the offscreen window does. Only an unasked one is an error.
    if ((chosen == "offscreen" || chosen == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
      SDL_SetError("neither X11 nor Wayland answers");
      Fail("cannot open the display");
    }

    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
      SDL_GL_SetAttribute(channel, 8);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               flags | SDL_WINDOW_OPENGL);
    if (_window) _context = SDL_GL_CreateContext(_window);
    // The context is also null when the window could not be created, so this one check covers both
    // failures.
    if (!_context) Fail("OpenGL ES 3 is not available");
  }

  GlContext(const GlContext&) = delete;

  ~GlContext() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_Quit();
  }

  SDL_Window* Handle() const { return _window; }

 private:
  SDL_Window* _window = nullptr;
  SDL_GLContext _context = nullptr;
};

class OffscreenWindow : public Window {
 public:
  using Window::Window;

 private:
  // This tiny hidden window only carries the context. Size() still gives the size passed to the
  // constructor.
  GlContext _context{"offscreen", "", {16, 16}, SDL_WINDOW_HIDDEN};
};

class DesktopWindow : public Window {
 public:
  DesktopWindow(const std::string& title, Pixels size)
      : Window(size), _context(nullptr, title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) {
    SDL_SetWindowMinimumSize(_window, kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
  }

  // In pixels, which can be more than the window units that Resize and the mouse use.
  Pixels Size() const override {
    Pixels size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
  }

  void Resize(Pixels size) override { SDL_SetWindowSize(_window, size.x, size.y); }

  float DotsPerInch() const override {
    float dots = 0;
    return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), nullptr, &dots, nullptr) == 0 ? dots : 0;
  }

  void SetIcon(const Sprite& icon) override {
    const Bitmap pixels = icon.LoadPixels(icon.LevelFor(kIconPixels));
    const int side = std::max(pixels.width, pixels.height);
    Bitmap square(side, side);
    for (int y = 0; y < pixels.height; ++y) {
      for (int x = 0; x < pixels.width; ++x) {
        const Color color = Color::From(pixels.At(x, y));
        // Without alpha there is no colour to recover, and the division below would be by zero.
        if (color.a == 0) continue;
        // Centres the picture in the square: one 100 wide and 128 high starts at x = 14. The
        // colours come multiplied by their alpha, but SDL wants them plain, so 0.25 at alpha 0.5
        // becomes 0.5. The scaling turns alpha into 1, hence WithAlpha.
        square.At(x + (side - pixels.width) / 2, y + (side - pixels.height) / 2) =
            (color * (1 / color.a)).WithAlpha(color.a).To32();
      }
    }
    // The surface borrows the memory of `square`, which must live until SDL has copied the icon.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(square.pixels.data(), side, side, 32, side * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
  }

  bool Poll() override {
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
      // The loop goes on after a quit, so that the queue is emptied and Input hears the rest.
      if (event.type == SDL_QUIT) open = false;
      // Ignoring repeats keeps a held F11 from switching back and forth.
      if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && event.key.repeat == 0)
        ToggleFullScreen();
      Pixels size;
      SDL_GetWindowSize(_window, &size.x, &size.y);
      _input.Handle(event, Viewport::Fit(Size()), Vec2(size));
    }
    return open;
  }

  bool IsShown() const override { return !HasFlag(SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN); }
  void Present() override { SDL_GL_SwapWindow(_window); }

  bool OpenLink(const std::string& url) override { return SDL_OpenURL(url.c_str()) == 0; }
  void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }

 private:
  bool HasFlag(Uint32 flags) const { return (SDL_GetWindowFlags(_window) & flags) != 0; }

  void ToggleFullScreen() {
    // The desktop flag includes the bit of SDL_WINDOW_FULLSCREEN, so HasFlag recognises the mode
    // set here.
    SDL_SetWindowFullscreen(_window, HasFlag(SDL_WINDOW_FULLSCREEN) ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }

  // Must stay above `_window`, which is initialised from it.
  GlContext _context;
  SDL_Window* _window = _context.Handle();
  SdlInput _input;
};

}  // namespace

std::unique_ptr<Window> OpenDesktopWindow(const std::string& title, Pixels size) {
  return std::make_unique<DesktopWindow>(title, size);
}

std::unique_ptr<Window> OpenOffscreenWindow(Pixels size) { return std::make_unique<OffscreenWindow>(size); }

}  // namespace bw
