#pragma once

#include "engine/ui/image.h"

namespace bw {

class Character;
class Readout;

// What a mate asks for, set against what the hero has.
class RequirementView : public Image {
 public:
  explicit RequirementView(Frame frame);

  // A town's monument speaks for the hero, whatever the mate would ask.
  void Show(const Character& mate, bool hasMonument);

 protected:
  void OnCreate() override;

 private:
  Readout& AddSide(std::string term);

  Readout* _playerStatCallout = nullptr;
  Image* _verdict = nullptr;
  Readout* _mateReqCallout = nullptr;
};

}  // namespace bw
