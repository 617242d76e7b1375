#pragma once

#include "engine/routine/routine.h"

namespace bw {

// Keeps the started routines and resumes those whose wait is over. Components are its only clients.
class Scheduler {
 public:
  // Takes a routine in without running it, so that its owner holds the handle during the first step.
  static std::shared_ptr<RoutineTask> Add(Routine routine);
  static void RunFirstStep(const std::shared_ptr<RoutineTask>& task);

  // Once a frame. Routines resume in the order in which they were started; one that waits for another goes
  // on the moment that ends, or in the next pass when it was stopped.
  static void ResumeDue();
};

}  // namespace bw
