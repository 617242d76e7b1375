#pragma once

#include "places/landmarks/ruin.h"

namespace bw {

// Holds a letter for the oracle, and shows whoever takes it the way.
class Guild : public Ruin {
 public:
  using Ruin::Ruin;

  void DoAction() override { RunAction(ShowOracle()); }

 protected:
  QuestPtr CreateQuest() const override;
  void OnIdolTaken() override;

 private:
  Routine ShowOracle();
};

}  // namespace bw
