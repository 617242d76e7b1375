#pragma once

#include "places/improvements/producing_place.h"

namespace bw {

// Now and then yields a potion of life, and says so if the hero has seen it.
class FountainOfYouth : public ProducingPlace {
 public:
  using ProducingPlace::ProducingPlace;

  bool HasAction() override { return _refillMessagePending; }
  void DoAction() override;

 protected:
  std::vector<FormatArg> GetDescriptionArgs() const override;
  void OnCreate() override;

 private:
  void OnLootProduced();

  bool _refillMessagePending = false;
};

}  // namespace bw
