#pragma once

#include <array>

#include "engine/ui/control.h"

namespace bw {

class BookSpread;
class ImprovementsPage;
class SlidingPanel;
class Text;

// The blueprint book. One tab opens it at the improvements, the other at the town types.
class TechTreeWindow : public Widget {
 public:
  static constexpr int kImprovementsPage = 0;
  static constexpr int kTownsPage = 1;

  TechTreeWindow() : Widget(Overlay()) {}

  SlidingPanel& GetSlidingPanel() const { return *_slidingPanel; }

  // Opens the book at that page, or closes it when it is open.
  void OpenWindow(int pageIndex);
  void CloseWindow();

  // Toasts each improvement that can be built from this generation on.
  void ReportNewTechnologies();

 protected:
  void OnCreate() override;

 private:
  void AddTab(Widget& row, int pageIndex, std::string term, std::string_view icon);
  void TurnTo(int pageIndex);

  SlidingPanel* _slidingPanel = nullptr;
  Text* _titleText = nullptr;
  ImprovementsPage* _improvements = nullptr;
  std::array<BookSpread*, 2> _pages{};
  std::array<Button*, 2> _tabs{};
};

}  // namespace bw
