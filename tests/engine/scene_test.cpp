/*
 * Runs a scene frame by frame and checks the order in which components, events and routines take
 * their steps. Probes and the Say routines append to one shared string, and Told hands that string
 * over and empties it, so the next check sees only what was added since. Frames moves the clock by
 * an eighth of a second and then calls BeginFrame and RunFrame, in that order. The fixture resets
 * the clock for each test, as it is shared through static calls.
 */
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include "engine/base/time.h"

namespace bw {
namespace {

// Writes down its steps.
class Probe : public Component {
 public:
  // Keeps a reference to the story, which must outlive the probe.
  Probe(std::string& story, std::string name) : _story(story), _name(std::move(name)) {}

  std::function<void()> onUpdate;

 protected:
  void OnCreate() override {
    Tell("create");
    RequestUpdates();
    RequestLateUpdates();
  }
  void OnShow() override { Tell("show"); }
  void OnStart() override { Tell("start"); }
  void OnUpdate() override {
    Tell("update");
    if (onUpdate) onUpdate();
  }
  void OnLateUpdate() override { Tell("late"); }
  void OnHide() override { Tell("hide"); }
  void OnDestroy() override { Tell("destroy"); }

 private:
  void Tell(const char* step) { _story += _name + "." + step + " "; }

  std::string& _story;
  std::string _name;
};

class SceneTest : public testing::Test {
 protected:
  SceneTest() { Time::Reset({}); }

  void Frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      // An eighth has an exact binary value, so two frames make exactly 0.25 seconds.
      Time::Advance(0.125F);
      scene.BeginFrame();
      scene.RunFrame();
    }
  }
  std::string Told() { return std::exchange(story, {}); }
  static Component& NewComponent() { return Scene::Root().AddChild("").Add<Component>(); }

  // Takes the word by value because the coroutine reads it again after the caller's argument is
  // gone.
  Routine Say(std::string word, float delay) {
    story += "(" + word;
    co_await Seconds(delay);
    story += word + ")";
  }
  Routine SayAfter(RoutineHandle other, std::string word) {
    co_await other;
    story += word;
  }

  std::string story;
  // Destroyed before the story, as members go in reverse order, so probes can still write during
  // teardown.
  Scene scene;
};

TEST_F(SceneTest, ComponentsAreCreatedOnceTheirTemplateStandsAndThenSteppedInOrder) {
  SceneObject& object = Scene::Build(Scene::Root(), "a", [&](SceneObject& a) {
    a.Add<Probe>(story, "a");
    Scene::Build(a, "b", [&](SceneObject& b) { b.Add<Probe>(story, "b"); });
    // Nothing is created until the outermost Build has finished its template.
    EXPECT_EQ(story, "");
  });
  EXPECT_EQ(Told(), "a.create a.show b.create b.show ");
  Frames();
  EXPECT_EQ(Told(), "a.start b.start a.update b.update a.late b.late ");
  object.SetActive(false);
  // This frame adds nothing to the story, since hidden probes are not stepped.
  Frames();
  object.SetActive(true);
  EXPECT_EQ(Told(), "a.hide b.hide a.show b.show ");
  object.Destroy();
  EXPECT_EQ(Told(), "a.hide b.hide a.destroy b.destroy ");
}

TEST_F(SceneTest, AHiddenComponentIsCreatedButStartsOnlyWhenShown) {
  SceneObject& object = Scene::Root().AddChild("");
  object.SetActive(false);
  object.Add<Probe>(story, "a");
  Frames();
  EXPECT_EQ(Told(), "a.create ");
  object.SetActive(true);
  Frames();
  EXPECT_EQ(Told(), "a.show a.start a.update a.late ");
}

TEST_F(SceneTest, DestroyingTakesEffectAtOnceButTheCallerRunsOn) {
  auto& probe = Scene::Root().AddChild("doomed").Add<Probe>(story, "a");
  const Ref<Probe> ref = &probe;
  probe.onUpdate = [&] {
    // The reference goes null at once, yet the object can be used until this update returns, and
    // no late update follows.
    probe.Object().Destroy();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(Scene::Root().Children().empty());
    EXPECT_EQ(probe.Object().Name(), "doomed");
  };
  Frames(2);
  EXPECT_EQ(story, "a.create a.show a.start a.update a.hide a.destroy ");
}

TEST_F(SceneTest, ASceneChangeKeepsOnlyWhatIsPersistentAndLetsTimeRun) {
  Scene::Register([&](SceneObject& root) { root.Add<Probe>(story, "new"); });
  const Ref<Component> old = &NewComponent();
  const Ref<Component> kept = &Scene::Persistent().Add<Component>();
  Time::SetScale(0);
  Scene::Load(0);
  // Load waits for the next frame to replace the scene.
  EXPECT_TRUE(old);
  Frames();
  EXPECT_FALSE(old);
  EXPECT_TRUE(kept);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(story.starts_with("new.create"));
}

TEST_F(SceneTest, EventsRunInOrderAndSkipLateComersAndTheDestroyed) {
  Event<int> event;
  Component& first = NewComponent();
  Component& doomed = NewComponent();
  event.Once(&first, [&](int value) {
    story += "once" + std::to_string(value) + " ";
    // Subscribed during the raise, so it is first called by the next one.
    event.Subscribe(&first, [&] { story += "late "; });
    doomed.Object().Destroy();
  });
  event.Subscribe(&doomed, [&] { story += "doomed "; });
  Subscription second = event.Subscribe(&first, [&] { story += "second "; });
  event.Raise(1);
  EXPECT_EQ(Told(), "once1 second ");
  second.Cancel();
  event.Raise(2);
  EXPECT_EQ(Told(), "late ");
  event.Unsubscribe(&first);
  EXPECT_FALSE(event.HasSubscribers());
}

TEST_F(SceneTest, ARoutineStepsAtOnceAndWaitsInGameTime) {
  const RoutineHandle routine = NewComponent().StartRoutine(Say("a", 0.25F));
  NewComponent().StartRoutine(SayAfter(routine, "!"));
  EXPECT_EQ(Told(), "(a");
  Time::SetScale(0);
  NewComponent().StartRoutine(Say("frame", 0));
  // With time stopped, a wait of zero seconds still ends on a frame, while the 0.25 second wait
  // gets no nearer.
  Frames(5);
  EXPECT_EQ(Told(), "(frameframe)");
  Time::SetScale(1);
  Frames();
  EXPECT_TRUE(routine.IsRunning());
  Frames();
  EXPECT_EQ(Told(), "a)!");
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SceneTest, WhoeverWaitsForARoutineThatWasCutShortGoesOn) {
  const std::function<void(Component&, RoutineHandle)> cuts[] = {
      [](Component&, RoutineHandle routine) { routine.Stop(); },
      [](Component& owner, RoutineHandle) { owner.Object().SetActive(false); },
      [](Component& owner, RoutineHandle) { owner.Object().Destroy(); }};
  for (const auto& cut : cuts) {
    Component& owner = NewComponent();
    const RoutineHandle routine = owner.StartRoutine(Say("a", 0.25F));
    NewComponent().StartRoutine(SayAfter(routine, "!"));
    cut(owner, routine);
    // Half a second would be enough for the routine to finish, so the missing "a)" shows that it
    // was cut.
    Frames(4);
    EXPECT_EQ(Told(), "(a!");
  }
}

Routine DestroyOwner(Component* owner, std::string* story) {
  co_await NextFrame();
  owner->Object().Destroy();
  *story += "ran on";
  co_await NextFrame();
  *story += ", too far";
}

TEST_F(SceneTest, ARoutineThatDestroysItsOwnObjectRunsToItsNextWait) {
  Component& owner = NewComponent();
  owner.StartRoutine(DestroyOwner(&owner, &story));
  Frames(3);
  EXPECT_EQ(story, "ran on");
}

TEST_F(SceneTest, ATweenStartsAtZeroAndEndsExactlyOnOne) {
  std::vector<float> steps;
  NewComponent().StartRoutine(Tween(0.3F, [&](float t) { steps.push_back(t); }));
  // Steps fall at 0, 0.125, 0.25 and 0.375 seconds, the last held to 1; the spare frames show that
  // no fifth follows.
  Frames(6);
  ASSERT_EQ(steps.size(), 4);
  EXPECT_EQ(steps.front(), 0);
  EXPECT_EQ(steps.back(), 1);
}

}  // namespace
}  // namespace bw
