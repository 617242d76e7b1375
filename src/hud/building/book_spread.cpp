/*
 * Builds the two pages of the book and keeps one entry selected. A click or a move of the keyboard
 * focus leads to Select, which recolours the faces and lets the entry's callback fill the right
 * page. Entries must be added before TurnTo, as Select indexes the list unchecked.
 */
#include "hud/building/book_spread.h"

#include "ui_kit/theme.h"

namespace bw {
namespace {

// Where the pages lie on the picture of the book.
constexpr float kOuterMargin = 64;
constexpr float kPageLift = 12;
// How much of the round frame the picture in it takes.
constexpr float kPortraitShare = 0.82F;

}  // namespace

void BookSpread::OnCreate() {
  _leftPage = &Add("LeftPage", At(Anchor::Left, kPageSize, {kOuterMargin, kPageLift}),
                   InColumn(8, {.top = kTitleHeight}));
  _rightPage = &Add("RightPage", At(Anchor::Right, kPageSize, {-kOuterMargin, kPageLift}),
                    InColumn(6, {16, 6, 24, 6}, Anchor::Top));
  RequestUpdates();
}

void BookSpread::TurnTo() { Select(0); }

void BookSpread::OnUpdate() {
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    if (i != _selected && _entries[i].button->HasFocus()) Select(i);
  }
}

Image& BookSpread::AddEntry(Widget& parent, std::string name, float size, std::function<void()> describe) {
  auto& button = parent.Add<Button>(std::move(name), Sprites::Get("ui/well"), Sized(size, size));
  // The size before the push is the index that this entry is about to get.
  button.Clicked.Subscribe(this, [this, index = _entries.size()] { Select(index); });
  _entries.push_back({&button, std::move(describe)});
  return button.Face().Add<Image>("Portrait", nullptr, Fill(Insets::All(3)));
}

Image& BookSpread::AddPortrait(float size) {
  Image& frame = kit::Icon(RightPage(), "ui/portrait_back", Sized(size, size));
  return frame.Add<Image>("Portrait", nullptr, Sized(size * kPortraitShare, size * kPortraitShare));
}

void BookSpread::Select(std::size_t index) {
  // Must come before the new tint, or selecting the same entry again would leave it white.
  _entries[_selected].button->Face().SetColor(kWhite);
  _selected = index;
  const Entry& entry = _entries[index];
  entry.button->Face().SetColor(kit::kGold);
  // After a click elsewhere, an old entry that kept the focus would be selected again by the next
  // OnUpdate.
  entry.button->Focus();
  entry.describe();
}

}  // namespace bw
