#pragma once

#include "encounters/event_type.h"
#include "encounters/letterbox.h"
#include "engine/ui/control.h"

namespace bw {

class IActionable;

// One kind of encounter. The base slides the letterbox in over the dimmed map, lifts the hero onto it, and
// undoes both at the end. The screen is three strips:
//
//   TopRow      1280 x 120, slides in from above
//   Stage       1280 x 480, see Letterbox
//   BottomRow   1280 x 120, slides in from below
//
// A subclass has a default constructor and a `kType`, and is listed in EventView::OnCreate. Where it
// overrides OnCreate, StartSequence or CleanUp it calls the base first.
class EventSequence : public Widget {
 public:
  static constexpr float kRowHeight = 120;
  // Where the hero comes on, and leaves.
  static constexpr Vec2 kPlayerStart = Letterbox::kLeftWing;

  EventType Type() const { return _type; }
  // Whether the scene takes the player's choices now.
  bool Interactable() const { return _interactable; }

  // When this returns the hero stands at kPlayerStart, and the scene is sliding in.
  virtual void StartSequence(IActionable* source);
  // Starts closing, unless it already is.
  void EndSequence();

  // The Enter key.
  virtual void DoSelectedAction() {}
  // The exit sign, or the Escape key. It comes also while the scene is not interactable.
  virtual void OnExitSignClicked() {}

  Event<> SequenceStarted;
  Event<> SequenceComplete;

  Letterbox& Stage() const { return *_letterbox; }

 protected:
  explicit EventSequence(EventType type) : Widget(Overlay()), _type(type) {}

  void OnCreate() override;
  void OnUpdate() override;

  // The scene has opened, and is interactable.
  virtual void PlaySequence() {}
  // The scene has closed. The base stops all its routines and runs, and puts the hero back on the map.
  virtual void CleanUp();
  // The left (-1) or right (1) arrow key, while the scene is interactable.
  virtual void MoveSelection(int /*step*/) {}

  void SetInteractable(bool interactable) { _interactable = interactable && !_closing; }

  // Rows that lay their children out from left to right, centred.
  Widget& TopRow() const { return *_topRow; }
  Widget& BottomRow() const { return *_bottomRow; }
  // Puts a signpost named "ExitSign" at the stage's left edge; it covers x up to -470.
  Button& AddExitSign(std::string term = "Exit Sign");
  void SetBackgroundSprites(const Sprite* background) { _letterbox->SetBackdrop(background); }

  // Speeds are in world units a second. Without `from` the run starts where the character stands.
  RoutineHandle RunCharacter(Character& character, Vec2 to, float speed);
  RoutineHandle RunPlayer(Vec2 from, Vec2 to, float speed);
  RoutineHandle RunPlayer(Vec2 to, float speed);
  // Ends the hero's run, and stands the hero at `feet`, facing right.
  void PlacePlayer(Vec2 feet);

 private:
  Routine Open();
  Routine Close();
  Routine Transition(bool opening);
  void ShowOpenness(float openness);

  EventType _type;
  ColorBox* _backgroundFader = nullptr;
  Letterbox* _letterbox = nullptr;
  Widget* _topRow = nullptr;
  Widget* _bottomRow = nullptr;
  WorldPlacement _playerPlacement;
  RoutineHandle _transition;
  bool _interactable = false;
  bool _closing = false;
};

}  // namespace bw
