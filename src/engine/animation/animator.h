#pragma once

#include <optional>

#include "engine/animation/rig.h"

namespace bw {

// Chooses among the states of a rig. It only notes when things were asked of it, and works the rest out from
// the clock, so it costs nothing in a frame that does not draw it.
class Animator {
 public:
  explicit Animator(const Rig& rig);

  bool GetBool(std::string_view name) const;
  void SetBool(std::string_view name, bool value);
  // A trigger or a state that the rig lacks does nothing: not every creature has every move.
  void SetTrigger(std::string_view name);
  void Play(std::string_view state);
  void Freeze();

  const AnimationState& State() const { return *Present().current.state; }
  Pose CurrentPose() const;

 private:
  struct Run {
    const AnimationState* state = nullptr;
    double start = 0;
  };

  struct Playback {
    Run current;
    Run previous;       // fades out as `current` begins
    bool once = false;  // whether `current` gives way to the resting state when it ends
  };

  double Now() const;
  const AnimationState& RestingState() const;
  Playback Present() const;
  Pose PoseOf(const Run& run) const;
  void Start(const AnimationState& state, bool once);

  const Rig& _rig;
  std::vector<std::string> _setBools;
  float _loopPhase;
  Playback _playback;
  std::optional<double> _frozenAt;
};

}  // namespace bw
