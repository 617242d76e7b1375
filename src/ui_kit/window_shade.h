#pragma once

#include "engine/ui/image.h"

namespace bw {

// Dims the screen behind its parent, a sliding window as large as the canvas, and swallows the clicks. While
// the window slides it stays where it is and fades.
class WindowShade : public ColorBox {
 public:
  WindowShade();

 protected:
  void OnCreate() override { RequestLateUpdates(); }
  void OnLateUpdate() override;
};

}  // namespace bw
