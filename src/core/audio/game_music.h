#pragma once

#include "engine/base/enum.h"
#include "ui_kit/fader.h"

namespace bw {

class MusicSource;

// Migration is the theme of the area in which the hero stands.
BW_ENUM(MusicChangeType, Migration, Combat, CombatBossBattle, NewGeneration, HeartBeat)

// The music of the game scene: one tune at a time, faded from one to the next. When the hero has little life
// left, a heart beat takes the place of the area's theme and the edges of the picture turn red.
class GameMusic : public Component {
 public:
  // Goes over to the theme of the hero's area, unless it is playing or something more pressing is.
  void CheckWorldMusic();
  void ChangeMusicToTheme(MusicChangeType type);
  // To the player's music volume, or to silence.
  RoutineHandle Fade(float duration, FadeDirection direction);

  // Starts to listen to the hero's life.
  void FollowHeroLife();

  MusicSource& Source() const { return *_source; }

 protected:
  void OnCreate() override;

 private:
  void OnPlayerRemainingLifeChanged();
  Routine Swap(MusicChangeType type, float fadeInTime);

  MusicSource* _source = nullptr;
  RoutineHandle _swapRoutine;
  RoutineHandle _fadeRoutine;
};

}  // namespace bw
