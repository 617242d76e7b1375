/*
 * Drives an Animator and spawned particle systems through time with Stage's Wait, then checks what
 * they show. The animation tests read the current state and the X channel, whose value differs
 * between the held states, so one number tells which pose is shown. The particle tests look at the
 * live particles after a given time and write colours back into them.
 */
#include "engine/animation/figure.h"
#include "engine/render/particle_system.h"
#include "stage.h"

namespace bw {
namespace {

class Animation : public Stage {
 protected:
  static AnimationState Holding(float x, AnimationState state) {
    state.tracks = {{.keys = {{0, x}}}};
    return state;
  }

  float X() const { return animator.CurrentPose().At(0, Channel::X); }

  // Idle holds 0 and Walk holds 10, while Jump moves from 0 to 100 in one second, so X reads 50
  // halfway.
  const Rig rig{.states = {Holding(0, {.name = "Idle", .loop = true}),
                           Holding(10, {.name = "Walk", .loop = true, .whileBool = "Moving"}),
                           {.name = "Jump", .onTrigger = "Jump", .tracks = {{.keys = {{0, 0}, {1, 100}}}}}}};
  Animator animator{rig};
};

TEST_F(Animation, ATriggeredStatePlaysOutAndThenTheBoolsDecide) {
  animator.SetTrigger("Unknown");
  animator.SetTrigger("Jump");
  Wait(0.5);
  animator.SetBool("Moving", true);
  EXPECT_EQ(animator.State().name, "Jump");
  EXPECT_NEAR(X(), 50, 0.1);

  // Half a second plus one is past the end of the one-second jump, so the bool set during it now
  // picks Walk.
  Wait(1);
  EXPECT_EQ(animator.State().name, "Walk");
  animator.SetBool("Moving", false);
  EXPECT_EQ(animator.State().name, "Idle");
  EXPECT_EQ(X(), 10) << "the blend starts from the old pose";
  Wait(0.5);
  EXPECT_EQ(X(), 0);
}

TEST_F(Animation, AFrozenPoseStays) {
  animator.Play("Jump");
  Wait(0.5);
  animator.Freeze();
  // Walk would bring X to 10 if the frozen pose gave way.
  animator.Play("Walk");
  Wait(2);
  EXPECT_NEAR(X(), 50, 0.1);
}

using Particles = Stage;

TEST_F(Particles, BurstsEndBeforeTheGameRemovesThem) {
  const std::pair<const char*, float> cases[] = {{"FX/QuestDiscoveredFX", 1.5},
                                                 {"FX/LevelUpParticleFX", 1},
                                                 {"FX/TransformSmoke2", 1.5},
                                                 {"FX/FireParticleFX", 2}};
  for (const auto& [path, seconds] : cases) {
    ParticleSystem& effect = SpawnEffect(path, Scene::Root());
    EXPECT_FALSE(effect.Particles().empty()) << path;
    Wait(seconds);
    EXPECT_TRUE(effect.Particles().empty()) << path;
  }
}

TEST_F(Particles, ALoopGoesOnAndKeepsWhatIsWrittenBack) {
  ParticleSystem& wisps = SpawnEffect("MenuCloudParticles", Scene::Root());
  const auto faded = [&] {
    return std::ranges::count(wisps.Particles(), 0, [](const Particle& p) { return p.startColor.a; });
  };
  const auto count = std::ssize(wisps.Particles());
  for (Particle& particle : wisps.Particles()) particle.startColor.a = 0;
  Wait(0.1);
  // Some wisps may already have been replaced by fresh ones, so half is enough.
  EXPECT_GT(faded(), count / 2);
  Wait(90);  // longer than a wisp of the title lives
  EXPECT_EQ(faded(), 0);
  EXPECT_EQ(std::ssize(wisps.Particles()), count);
}

}  // namespace
}  // namespace bw
