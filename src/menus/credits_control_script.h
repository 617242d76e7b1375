#pragma once

#include "engine/ui/widget.h"

namespace bw {

// The credits, a page at a time, wrapping round at both ends.
class CreditsControlScript : public Widget {
 public:
  CreditsControlScript() : Widget(At(Anchor::Center, {kFit, 480}, {0, -30}), InRow(18)) {}

  void GoToPage(int pageIndex);
  void GoToNextPage() { GoToPage(_currPage + 1); }
  void GoToLastPage() { GoToPage(_currPage - 1); }

 protected:
  void OnCreate() override;

 private:
  Widget& AddPage(Widget& panel, std::string titleTerm);
  void AddScrollingText(Widget& page, std::string term);
  void AddArrow(Widget& parent, float rotation, float size, std::function<void()> action);

  std::vector<Widget*> _creditsPages;
  int _currPage = 0;
};

}  // namespace bw
