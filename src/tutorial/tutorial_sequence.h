#pragma once

#include <functional>

#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"
#include "loot/loot_types.h"

namespace bw {

class CombatEvent;
class Node;
class TownEvent;
class TutorialArrow;
class TutorialTown;
class TutorialWorld;
class WorldArea;

// The base of the script of a tutorial area, on that area's object. A script is a chain of steps: each tells
// the player something, decides which move is allowed, and names the event that runs the next step. The steps
// are handlers and not a routine, because there must be no frame between them in which the hero could slip
// away. A script ends by being removed, and all its handlers end with it.
class TutorialSequence : public Component {
 public:
  // Starts the script. An override calls this first.
  virtual void Initialize();

 protected:
  using Step = std::function<void()>;

  TutorialWorld& GetWorld() const;
  WorldArea& Area() const;
  TutorialTown& GetTown() const;
  TutorialArrow& Arrow() const;
  static CombatEvent& Combat();
  static TownEvent& TownVisit();
  // The hero's neighbour.
  static Node& EastCell();

  // A message that must be answered, and one that stays in view while the player acts. Both take terms.
  void Tell(std::string_view title, std::string_view message, const Sprite* icon = nullptr, Step then = {});
  static void Hint(std::string_view title, std::string_view message, const Sprite* icon = nullptr);
  static std::string_view ForThisDevice(std::string_view desktopTerm, std::string_view mobileTerm);

  // Which move is allowed: the one to the east, none, or any.
  static void AllowOnlyEast();
  static void HoldHero();
  static void FreeHero();
  // The term of what a refused move is answered with; none when empty.
  void SetRefusal(std::string_view term) { _refusal = term; }
  void ShowDisallowedAction() const;

  // Runs `step` once, at the first change of the hero after which `condition` holds.
  void WhenHero(std::function<bool()> condition, Step step);
  void FillForests(StatBonusType stat, int value) const;

  // Gives way to the real game, once an open encounter has closed.
  void EndTutorial();

 private:
  void OnSkipped();
  void OnPlayerTargetChanged(Node* target) const;
  void TutorialEnded();

  std::string _refusal;
};

}  // namespace bw
