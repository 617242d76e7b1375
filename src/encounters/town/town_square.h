#pragma once

#include <array>

#include "encounters/letterbox.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace bw {

class Hero;
class SelectorArrow;
class Town;

// The props of a town visit: three stands for the mates, and the town's building.
class TownSquare : public Widget {
 public:
  static constexpr int kStandCount = 3;
  // The options are the stands, and then the building.
  static constexpr int kBuilding = kStandCount;
  static constexpr int kNoOption = -1;

  static constexpr Vec2 kPlayerWait{-430, -196};
  static constexpr Vec2 kDoor{395, -168};
  // Where a mate stands, and where the hero stands before an option.
  static Vec2 StandPosition(int stand);
  static Vec2 PlayerPosition(int option);

  explicit TownSquare(Letterbox& stage) : _stage(stage) {}

  // Shows the building, and brings the town's mates out to their stands.
  void Show(const Town& town);
  // Null at an empty stand, and for any other option.
  Hero* MateAt(int option) const;
  Widget& StandButton(int stand) const { return *_stands[stand].button; }
  bool InLove(int stand) const { return _stands[stand].heart->Visible(); }
  void Highlight(int option);
  // Everybody but the chosen one walks off, and nothing is left to click.
  void DismissAllBut(const Hero& chosen);
  void ShowGravestone(int stand) { _stands[stand].gravestone->SetVisible(true); }

  const SceneObject& Building() const { return _building->Object(); }
  void PlayDoor();
  // Fades somebody in or out through `setAlpha`, and plays the door on the way.
  Routine PassDoor(float fromAlpha, float toAlpha, std::function<void(float)> setAlpha);

  // Large words in the sky; none when empty.
  void SetCaption(std::string text) { _caption->SetText(std::move(text)); }
  void PulseCaption();

  Event<int> OptionClicked;

 protected:
  void OnCreate() override;

 private:
  struct Stand {
    Ref<Hero> mate;
    Button* button = nullptr;
    Image* highlight = nullptr;
    Image* heart = nullptr;
    Image* gravestone = nullptr;
  };

  Stand BuildStand(int index);

  Letterbox& _stage;
  std::array<Stand, kStandCount> _stands;
  Button* _building = nullptr;
  SelectorArrow* _selectorArrow = nullptr;
  Text* _caption = nullptr;
};

}  // namespace bw
