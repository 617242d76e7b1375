#pragma once

#include "engine/ui/control.h"
#include "places/improvements/town_improvement.h"

namespace bw {

class Scaler;

// One option of the build bar. A click pays for the place and builds it where the hero stands.
class BuildButton : public Button {
 public:
  // `key` is the number that presses it.
  BuildButton(NodeType nodeType, int key);

  bool IsTearDown() const { return _nodeType == NodeType::BuildLocation; }
  int Price() const { return _blueprint.price; }
  int UnlockGeneration() const { return _blueprint.requiredGeneration; }
  bool IsLocked() const { return _blueprint.IsLocked(); }

  Event<BuildButton*> NodeBuilt;

 protected:
  void OnCreate() override;

 private:
  void AddBadge();
  void OnClicked();
  void Build();

  NodeType _nodeType;
  int _key;
  Blueprint _blueprint;
  // Of the lock while the option is locked, else of the price.
  Scaler* _badgeScaler = nullptr;
};

}  // namespace bw
