#pragma once

#include "engine/ui/widget.h"

namespace bw {

// The edge of the screen by which a panel leaves.
enum class SlideDirection { Left, Up, Right, Down };

// Slides the widget on its object between its laid-out place and a hidden one beyond the screen's edge.
// A panel that does not start open is hidden from its creation on.
class SlidingPanel : public Component {
 public:
  enum class Start { Closed, Open, SlidingIn };

  explicit SlidingPanel(SlideDirection direction = SlideDirection::Right, Start start = Start::Closed)
      : _direction(direction), _start(start), _open(start == Start::Open) {}

  // The state asked for: it changes when a slide starts.
  bool Open() const { return _open; }
  // Returns the slide, to wait for. Under a hidden parent the panel jumps.
  RoutineHandle SetOpen(bool open, bool animate = true);
  void ToggleOpen() { SetOpen(!_open); }

  // True when a slide in starts, false when a slide out has ended. Jumps raise nothing.
  Event<bool> OpenChanged;

 protected:
  void OnCreate() override;
  void OnHide() override;

 private:
  Widget& Panel() const { return *Object().Get<Widget>(); }
  Vec2 ClosedShift() const;
  Routine Slide();
  void Rest();

  SlideDirection _direction;
  Start _start;
  bool _open;
  bool _sliding = false;
  RoutineHandle _slideRoutine;
};

}  // namespace bw
