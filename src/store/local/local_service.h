#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "store/local/ledger.h"

namespace bw {

// Stands in for a store's service, with a ledger on this machine. It writes at once, so that quitting loses
// nothing, but answers in a later frame, as a real one would.
class LocalService : public Component {
 protected:
  void Later(std::function<void()> answer) { StartRoutine(AnswerInNextFrame(std::move(answer))); }

  Ledger _ledger = Ledger::Load();

 private:
  static Routine AnswerInNextFrame(std::function<void()> answer) {
    co_await NextFrame();
    answer();
  }
};

}  // namespace bw
