#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace bw {

class Node;

// Turns the mouse and the fingers on the map into four gestures: a tap moves the hero, a long press or a
// right click inspects, a drag pans, and a pinch or the wheel zooms. A press that begins on the interface is
// none of its business. It is enabled only while the game waits for the player's move.
class WorldInput : public Component {
 protected:
  void OnCreate() override { RequestUpdates(); }
  void OnUpdate() override;
  void OnHide() override { EndPress(); }

 private:
  // Where the fingers that are down are, or else the mouse while its left button is.
  using Pointers = std::vector<Vec2>;

  void BeginPress(const Pointers& pointers);
  void PanAndZoom(const Pointers& pointers);
  void Inspect();
  void EndPress();

  bool _pointerDown = false;
  // Such a press can no longer tap or inspect.
  bool _panZoomActive = false;
  double _mouseDownTime = 0;
  Vec2 _startPos{0};
  Vec2 _prevAveragePos{0};
  Ref<Node> _targetNode;
  float _startCameraSize = 0;
  float _startTouchDistance = 0;
};

}  // namespace bw
