#pragma once

#include "loot/callouts/callout.h"

namespace bw {

// The layer of a canvas in which callouts float: there is one over the HUD and one in the world. It also
// carries loot to the hero.
class CalloutHost : public Widget {
 public:
  CalloutHost() : Widget(Overlay()) {}

  // The caller makes the callout grow, and destroys its object.
  Callout& Add(const LootPtr& loot);
  Callout& Add(StatBonusType type, std::string text);
  Callout& Add(const Sprite* icon, std::string text);

  // Shows the loot at `source`, or else at the hero, flies it to its slot on the HUD and only then gives it.
  // The routine includes any choice between traits. A pack stands for the first loot in it.
  RoutineHandle GiveToPlayer(LootPtr loot, const SceneObject* source = nullptr);
  // Gives at once what is still on its way to the hero, and takes its callouts down.
  void LandAll();

 private:
  struct Flight {
    int id;
    LootPtr loot;
    RoutineHandle routine;
  };

  Routine Deliver(LootPtr loot, Ref<const SceneObject> source, int flight);
  // The callout's part: from the source to the loot's slot, or back into the source for a bonus of nothing.
  Routine Fly(LootPtr loot, Ref<const SceneObject> source);

  // The loot that has set off and not yet been given.
  std::vector<Flight> _flights;
  int _lastFlight = 0;
};

}  // namespace bw
