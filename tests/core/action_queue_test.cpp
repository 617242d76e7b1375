/*
 * Checks the order in which a queue runs its actions and when it announces the end. Steps append
 * their names to one shared trace and the queue's completion event appends a dot, so a single
 * string shows order and endings. A step that is not instant stays running until the test reports
 * for it.
 */
#include "core/turn/action_queue.h"

#include "engine/scene/scene.h"
#include "support/game_test.h"

namespace bw {
namespace {

// Writes its name down when it starts.
class Step : public Component, public IActionable {
 public:
  Step(std::string& trace, bool instant) : _trace(trace), _instant(instant) {}

  bool HasAction() override { return true; }
  void DoAction() override {
    _trace += Object().Name();
    if (_instant) ReportActionComplete();
  }

 private:
  std::string& _trace;
  bool _instant;
};

class ActionQueueTest : public AppTest {
 protected:
  ActionQueueTest() {
    queue.AllActionsComplete.Subscribe(&queue, [this] { trace += "."; });
  }

  Step& Queue(std::string name, int priority, bool instant = true) {
    Step& step = Scene::Root().AddChild(std::move(name)).Add<Step>(trace, instant);
    queue.Add(step, priority);
    return step;
  }

  ActionQueue& queue = Scene::Root().Add<ActionQueue>();
  std::string trace;
};

TEST_F(ActionQueueTest, UrgentActionsOvertakeButNeverInterrupt) {
  Step& slow = Queue("a", kNormalPriority, false);
  Queue("b", kNormalPriority);
  queue.ExecuteTopAction();
  Queue("c", kNormalPriority);
  Queue("X", kUrgentPriority);
  Queue("Y", kUrgentPriority);
  // The step a is still running, so this call starts nothing.
  queue.ExecuteTopAction();
  EXPECT_EQ(trace, "a");

  slow.ReportActionComplete();
  // The first report has already run X, Y, b and c and ended the phase; a repeated one must not
  // add a second dot.
  slow.ReportActionComplete();
  EXPECT_EQ(trace, "aXYbc.");
}

TEST_F(ActionQueueTest, DestroyedActionsHoldNothingUp) {
  Step& running = Queue("a", kUrgentPriority, false);
  Step& waiting = Queue("b", kUrgentPriority);
  Queue("c", kUrgentPriority);
  queue.ExecuteTopAction();
  running.Object().Destroy();
  waiting.Object().Destroy();
  Frames();
  EXPECT_EQ(trace, "ac.");
  EXPECT_TRUE(TakeProblem("has been destroyed. Actionable == b"));
}

TEST_F(ActionQueueTest, AnAbandonedActionEndsNoPhase) {
  Step& running = Queue("a", kNormalPriority, false);
  Queue("b", kNormalPriority);
  queue.ExecuteTopAction();
  queue.Abandon();
  // A late report after Abandon neither starts b nor adds a dot.
  running.ReportActionComplete();
  EXPECT_EQ(trace, "a");
  EXPECT_FALSE(queue.Executing());
}

TEST_F(ActionQueueTest, InstantActionsDoNotNest) {
  constexpr int kCount = 100'000;
  Step& step = Queue("a", kNormalPriority);
  // Counts from 1 because Queue has added the first. If each completion started the next action
  // from within, the calls would pile up 100,000 deep.
  for (int i = 1; i < kCount; ++i) queue.Add(step, kNormalPriority);
  queue.ExecuteTopAction();
  EXPECT_EQ(trace.size(), kCount + 1);
}

}  // namespace
}  // namespace bw
