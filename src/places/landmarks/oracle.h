#pragma once

#include "world/nodes/node.h"

namespace bw {

// Takes the guild's letters, and answers each with a word of wisdom.
class Oracle : public Node {
 public:
  explicit Oracle(const NodeTemplate& nodeTemplate);

  bool HasAction() override;
  void DoAction() override;

 protected:
  std::vector<FormatArg> GetDescriptionArgs() const override;

 private:
  std::vector<std::string> _messageKeys;
};

}  // namespace bw
