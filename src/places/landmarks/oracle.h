#pragma once

#include "places/improvements/producing_place.h"

namespace bw {

// Takes the guild's letters, and answers each with a word of wisdom.
class Oracle : public ProducingPlace {
 public:
  explicit Oracle(const NodeTemplate& nodeTemplate);

  bool HasAction() override;
  void DoAction() override;

 private:
  std::vector<std::string> _messageKeys;
};

}  // namespace bw
