/*
 * Works out a figure's state and pose from the clock and two noted runs, the current one and the
 * one it replaced. Present settles whether a one-off has ended, without storing the result, and
 * the other methods build on it. Start turns the present run into the previous one, which
 * CurrentPose then blends out. Once Freeze has fixed Now, new starts and bool changes are ignored.
 */
#include "engine/animation/animator.h"

#include "engine/base/dice.h"
#include "engine/base/time.h"

namespace bw {
namespace {

constexpr float kBlendTime = 0.08F;

}  // namespace

// RestingState runs while the members are still being built, so _rig and _setBools must stay
// declared before _playback. Time::Now is used because _frozenAt does not exist yet.
Animator::Animator(const Rig& rig)
    : _rig(rig), _loopPhase(Dice::Looks().Value()), _playback{.current = {&RestingState(), Time::Now()}} {}

bool Animator::GetBool(std::string_view name) const {
  return std::ranges::find(_setBools, name) != _setBools.end();
}

void Animator::SetBool(std::string_view name, bool value) {
  if (GetBool(name) == value || _frozenAt) return;
  // Settled before the bools change: a one-off that has already ended must give way to the resting
  // state of that time, not to the new one.
  _playback = Present();
  if (value) {
    _setBools.emplace_back(name);
  } else {
    std::erase(_setBools, name);
  }
  // A running one-off is left to finish, and an unchanged resting state is not restarted.
  if (!_playback.once && _playback.current.state != &RestingState()) Start(RestingState(), false);
}

void Animator::SetTrigger(std::string_view name) {
  const auto found = std::ranges::find(_rig.states, name, &AnimationState::onTrigger);
  if (found != _rig.states.end()) Start(*found, true);
}

void Animator::Play(std::string_view state) {
  if (const AnimationState* found = _rig.FindState(state)) Start(*found, !found->loop);
}

void Animator::Freeze() { _frozenAt = Now(); }

Pose Animator::CurrentPose() const {
  const Playback playback = Present();
  Pose pose = PoseOf(playback.current);
  const auto elapsed = static_cast<float>(Now() - playback.current.start);
  if (playback.previous.state && elapsed < kBlendTime) {
    // The old pose's share falls from 1 to 0: after 0.02 of the 0.08 seconds it is 0.75.
    pose.BlendTowards(PoseOf(playback.previous), 1 - elapsed / kBlendTime);
  }
  return pose;
}

double Animator::Now() const { return _frozenAt.value_or(Time::Now()); }

const AnimationState& Animator::RestingState() const {
  // The bool set last wins, and bools without a state in this rig are passed over.
  for (const std::string& name : _setBools | std::views::reverse) {
    const auto found = std::ranges::find(_rig.states, name, &AnimationState::whileBool);
    if (found != _rig.states.end()) return *found;
  }
  return *_rig.FindState("Idle");
}

Animator::Playback Animator::Present() const {
  const double end = _playback.current.start + _playback.current.state->length;
  if (!_playback.once || Now() < end) return _playback;
  // The resting state starts when the one-off ended, not when somebody asks: begun at 10 with
  // length 0.5, it gives way at 10.5 even if first drawn at 10.7.
  return {.current = {&RestingState(), end}, .previous = _playback.current};
}

Pose Animator::PoseOf(const Run& run) const {
  const AnimationState& state = *run.state;
  const double elapsed = Now() - run.start;
  return state.PoseAt(static_cast<float>(
      state.loop ? std::fmod(elapsed + _loopPhase * state.length, state.length) : elapsed));
}

void Animator::Start(const AnimationState& state, bool once) {
  if (!_frozenAt) _playback = {.current = {&state, Now()}, .previous = Present().current, .once = once};
}

}  // namespace bw
