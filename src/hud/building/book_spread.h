#pragma once

#include <functional>
#include <vector>

#include "engine/ui/control.h"

namespace bw {

// Two facing pages of the blueprint book: entries on the left and, on the right, all about the selected one.
// The selection follows the keyboard's focus.
class BookSpread : public Widget {
 public:
  // The room on one page.
  static constexpr Vec2 kPageSize{400, 500};
  // What the book's title takes from the top of the left page.
  static constexpr float kTitleHeight = 46;

  BookSpread() : Widget(Overlay()) {}

  // Brings the entries up to date, and selects the first.
  virtual void TurnTo();

 protected:
  void OnCreate() override;
  void OnUpdate() override;

  Widget& LeftPage() const { return *_leftPage; }
  Widget& RightPage() const { return *_rightPage; }

  // Adds a square entry, and returns its picture. `describe` fills the right page.
  Image& AddEntry(Widget& parent, std::string name, float size, std::function<void()> describe);
  // Adds the round picture that heads the right page.
  Image& AddPortrait(float size);

 private:
  struct Entry {
    Button* button;
    std::function<void()> describe;
  };

  void Select(std::size_t index);

  Widget* _leftPage = nullptr;
  Widget* _rightPage = nullptr;
  std::vector<Entry> _entries;
  std::size_t _selected = 0;
};

}  // namespace bw
