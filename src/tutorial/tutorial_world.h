#pragma once

#include "world/world_base.h"

namespace bw {

class Button;
class TutorialArrow;

// The hand-made world in which the tutorial plays: two areas, each with a script, and a one-way path between
// them. It brings the arrow and the skip button along, and is destroyed when the real game begins.
class TutorialWorld : public WorldBase {
 public:
  void Generate() override;
  // Takes the hero out of the town in which every world begins.
  void PutHeroOnStart() const;

  TutorialArrow& Arrow() const;

  // Does nothing unless the game waits for a move.
  void OnSkipClicked();
  Event<> TutorialSkipped;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  Ref<Button> _skipButton;
  Ref<TutorialArrow> _arrow;
};

// Makes the object "Tutorial World" with the areas of assets/data/tutorial.toml, still empty. The HUD must
// stand.
TutorialWorld& BuildTutorialWorld(SceneObject& parent);

}  // namespace bw
