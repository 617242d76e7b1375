#pragma once

#include "engine/ui/text.h"

namespace bw {

// A bobbing arrow with a caption that says what a click on the thing below it does.
class SelectorArrow : public Widget {
 public:
  // `tip` is measured from the middle of the parent. The caption is a term.
  explicit SelectorArrow(Vec2 tip = {0, 0}, std::string term = {});

  void PointAt(Vec2 tip);
  void SetTerm(std::string term);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  std::string _term;
  Text* _caption = nullptr;
};

}  // namespace bw
