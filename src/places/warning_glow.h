#pragma once

#include "ui_kit/fader.h"

namespace bw {

// Lets a place flash between its own colours and a warning colour. It never brings the place out from under
// the fog, and goes on when the place is seen again.
class WarningGlow : public Fader {
 public:
  WarningGlow(Color color, float secondsEachWay) : _color(color), _secondsEachWay(secondsEachWay) {}

  bool On() const { return _on; }
  void SetOn(bool on);

 protected:
  void OnShow() override;

 private:
  void Refresh();

  Color _color;
  float _secondsEachWay;
  bool _on = false;
};

}  // namespace bw
