#pragma once

#include <memory>
#include <string>

#include "engine/render/viewport.h"

namespace bw {

struct Sprite;

// What the desktop gives the game. This class itself is the headless window: a size and nothing else.
class Window {
 public:
  explicit Window(Pixels size) : _size(size) {}
  Window(const Window&) = delete;
  virtual ~Window() = default;

  virtual Pixels Size() const { return _size; }
  virtual void Resize(Pixels size) { _size = size; }
  virtual float DotsPerInch() const { return 0; }
  virtual void SetIcon(const Sprite& /*icon*/) {}

  // Hands what has happened to Input. False when the player has closed the window.
  virtual bool Poll() { return true; }
  // Whether anybody would see a picture.
  virtual bool IsShown() const { return false; }
  virtual void Present() {}

  virtual bool OpenLink(const std::string& /*url*/) { return true; }
  virtual void SetClipboard(const std::string& /*text*/) {}

 private:
  Pixels _size;
};

// Both come with an OpenGL ES 3 context, and throw when there is none. The second needs no display, and is
// otherwise headless.
std::unique_ptr<Window> OpenDesktopWindow(const std::string& title, Pixels size);
std::unique_ptr<Window> OpenOffscreenWindow(Pixels size);

}  // namespace bw
