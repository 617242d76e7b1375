#pragma once

#include "encounters/event_sequence.h"

namespace bw {

class Forest;
class Image;
class Text;

// A forest's find as a small scene: the hero walks up to a chest and opens it. Its source is a Forest. The
// game's forests hand their loot over on the map instead, which is quicker, so nothing opens it in play.
class ForestEvent : public EventSequence {
 public:
  static constexpr EventType kType = EventType::Forest;

  ForestEvent() : EventSequence(kType) {}

  void StartSequence(IActionable* source) override;

 protected:
  void OnCreate() override;
  void PlaySequence() override { StartRoutine(OpenChest()); }

 private:
  Routine OpenChest();

  Forest* _hostForest = nullptr;
  Text* _titleText = nullptr;
  Image* _treasureChest = nullptr;
};

}  // namespace bw
