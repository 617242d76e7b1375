#pragma once

#include <vector>

#include "engine/ui/image.h"

namespace bw {

class Character;

// The stage of an encounter: a strip across the middle of the screen with a backdrop, props and characters.
// Its points are in canvas units from its middle, and a character's point is where its feet are.
class Letterbox : public Widget {
 public:
  static constexpr Vec2 kSize{1280, 480};
  // What a unit of the world measures here. A hero is about one and a half of them tall.
  static constexpr float kUnit = 128;
  static constexpr float kGround = -180;
  // Just out of sight on either side.
  static constexpr Vec2 kLeftWing{-760, kGround};
  static constexpr Vec2 kRightWing{860, kGround};

  Letterbox() : Widget(At(Anchor::Center, kSize)) {}

  // The frame of a prop whose lower edge is centred on `foot`.
  static Frame Standing(Vec2 foot, Vec2 size) { return At(Anchor::Center, size, foot + Vec2{0, size.y / 2}); }

  void SetBackdrop(const Sprite* backdrop) { _backdrop->SetSprite(backdrop); }
  // Holders as large as the stage, behind and in front of the characters.
  Widget& Props() const { return *_props; }
  Widget& Foreground() const { return *_foreground; }

  // Puts a character on the stage at its event scale, in front of those already there.
  void Admit(Character& character, Vec2 feet, bool facingLeft);
  static void Place(Character& character, Vec2 feet);
  static Vec2 PlaceOf(const Character& character);

  // Plays a particle effect over a character, at the character's scale.
  void PlayEffect(std::string_view path, const Character& character);

  // Walks a character in a straight line, at `speed` world units a second. It replaces the character's last
  // run.
  RoutineHandle Run(Character& character, Vec2 to, float speed);
  void StopRun(Character& character);
  void StopAllRuns();
  bool AnyoneRunning() const;

 protected:
  void OnCreate() override;

 private:
  struct Runner {
    Ref<Character> character;
    RoutineHandle run;
  };

  static Routine DoRun(Ref<Character> character, Vec2 to, float speed);

  Image* _backdrop = nullptr;
  Widget* _props = nullptr;
  SceneObject* _cast = nullptr;
  Widget* _foreground = nullptr;
  std::vector<Runner> _runners;
};

// Where a character stood on the map, so that it can be put back after an encounter.
class WorldPlacement {
 public:
  WorldPlacement() = default;
  explicit WorldPlacement(const Character& character);

  Vec2 Position() const { return _position; }
  void Restore(Character& character) const;

 private:
  Ref<SceneObject> _parent;
  Vec2 _position{0};
  bool _facingLeft = false;
};

}  // namespace bw
