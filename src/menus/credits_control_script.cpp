/*
 * Builds the credits pages between two arrows and shows one page at a time. OnCreate adds the
 * pages in reading order, AddPage records each in _creditsPages, and GoToPage sets which is
 * visible.
 */
#include "menus/credits_control_script.h"

#include "core/audio/sound_effects_controller.h"
#include "ui_kit/scroll_button_script.h"
#include "ui_kit/theme.h"

namespace bw {

void CreditsControlScript::GoToPage(int pageIndex) {
  const auto count = static_cast<int>(_creditsPages.size());
  // Adding the count first keeps the remainder from going negative: with 3 pages, -1 becomes 2 and
  // 3 becomes 0. There must be at least one page.
  _currPage = (pageIndex + count) % count;
  for (int i = 0; i < count; ++i) _creditsPages[i]->SetVisible(i == _currPage);
}

void CreditsControlScript::OnCreate() {
  // GoToLastPage means one page back, not the end of the list.
  AddArrow(*this, 0, 64, [this] { GoToLastPage(); });
  Image& panel = kit::Panel(*this, Sized(720, kFill), Padded(Insets::Sides(44, 34)));
  AddArrow(*this, 180, 64, [this] { GoToNextPage(); });

  Widget& game = AddPage(panel, "Credits/Game");
  kit::Icon(game, "title/logo", Sized(kFill, 170));
  kit::Label(game, "Credits/Game Message", kit::Body(22), Fill());
  kit::Label(AddPage(panel, "Credits/Letters And Sounds"), "Credits/Letters And Sounds Message",
             kit::Body(22), Fill());
  AddScrollingText(AddPage(panel, "Credits/Libraries"), "Credits/Libraries Message");
  // Must follow the last AddPage, as it hides every page but the first.
  GoToPage(0);
}

Widget& CreditsControlScript::AddPage(Widget& panel, std::string titleTerm) {
  Widget& page = kit::Column(panel, Fill(), 10);
  kit::Label(page, std::move(titleTerm), kit::Heading(30));
  return *_creditsPages.emplace_back(&page);
}

void CreditsControlScript::AddScrollingText(Widget& page, std::string term) {
  constexpr float kStep = 0.25F;
  Widget& row = kit::Row(page, Fill());
  Widget& window = kit::Well(row, Fill(), Padded(Insets::All(10))).Add("Window");
  Text& text = kit::Label(window, std::move(term), kit::Body(22), At(Anchor::Top, {kFill, kFit}));

  Widget& side = kit::Column(row, Sized(44, kFill), 4);
  auto& bar = side.Add<Scrollbar>("Scrollbar", Sprites::Get("ui/well"), Sized(30, kFill));
  bar.SetParts(nullptr, &kit::Icon(bar, "ui/slider_handle", Free({36, 40})));
  bar.Scroll(window, text);
  // The arrows need this script and the script needs the bar, so the bar is made before the upper
  // arrow. BringToFront then moves it behind that arrow in the column, ahead of the lower one.
  auto& buttons = bar.Object().Add<ScrollButtonScript>(bar);
  AddArrow(side, -90, 44, [&buttons] { buttons.Scroll(-kStep); });
  bar.Object().BringToFront();
  AddArrow(side, 90, 44, [&buttons] { buttons.Scroll(kStep); });
}

// The picture points left before it is turned.
void CreditsControlScript::AddArrow(Widget& parent, float rotation, float size,
                                    std::function<void()> action) {
  Button& button = kit::IconButton(parent, "icons/arrow", Sized(size, size + 4));
  // Turns only the picture, not the button. The child is found by name, so this string must match
  // the icon given above.
  button.Face().Object().FindChild("icons/arrow")->SetRotation(rotation);
  button.Clicked.Subscribe(this, SoundEffectsController::UIButtonClicked);
  button.Clicked.Subscribe(this, std::move(action));
}

}  // namespace bw
