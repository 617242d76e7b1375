/*
 * Shows queued notices one after another on a panel that slides in, waits and slides out. Show
 * adds to _pendingToasts and makes sure that the single routine runs; this takes toasts from the
 * front, fills the shared widgets and awaits each phase, so its loop also picks up a toast added
 * meanwhile. After the toaster has been hidden, OnShow resets the panel and sees to what is left.
 */
#include "ui_kit/toaster.h"

#include "ui_kit/scaler.h"
#include "ui_kit/sliding_panel.h"
#include "ui_kit/theme.h"

namespace bw {
namespace {

constexpr float kToastWidth = 500;
constexpr float kOpenDuration = 2.5F;
// Cyan, as far as parchment bears it.
constexpr Color kCompletedColor{0.7F, 1, 1};

}  // namespace

void Toaster::Show(ToastInfo toast) {
  // Open() turns false as soon as the slide out starts, so a repeat from then on is queued; so is
  // a repeat of a toast still waiting.
  if (_slidingPanel->Open() && toast == _current) return;
  _pendingToasts.push_back(std::move(toast));
  ShowNext();
}

void Toaster::OnCreate() {
  const Frame frame = _fromBelow ? At(Anchor::Bottom, {kToastWidth, kFit}, {0, 4})
                                 : At(Anchor::Top, {kToastWidth, kFit}, {0, -10});
  _background = &kit::Panel(*this, frame, InRow(12, Insets::Sides(26, 20)));
  _background->SetBlocksPointer(false);

  _iconImage = &_background->Add<Image>("Icon", nullptr, Sized(76, 76));
  _iconText = &kit::Label(*_iconImage, "", kit::Outlined(22), At(Anchor::Bottom, {96, 30}, {0, -6}));
  _checkmark = &kit::Icon(*_background, "icons/check", At(Anchor::TopRight, {56, 56}, {14, 6}));
  _checkmark->Object().Add<Scaler>();

  Widget& words = kit::Column(*_background, Sized(kFill, kFit), 0);
  _titleText = &kit::Label(words, "", kit::Heading(24), Sized(kFill, 34));
  _descriptionText = &kit::Label(words, "", kit::Body(18));

  // Sits on the background, because closing deactivates its object; the toaster itself is not
  // deactivated by it and can go on running its routine.
  _slidingPanel =
      &_background->Object().Add<SlidingPanel>(_fromBelow ? SlideDirection::Down : SlideDirection::Up);
}

// Being hidden cut the toast on screen short; the others are still owed.
void Toaster::OnShow() {
  _slidingPanel->SetOpen(false, false);
  ShowNext();
}

void Toaster::ShowNext() {
  if (!_showToastRoutine.IsRunning()) Restart(_showToastRoutine, ShowPendingToasts());
}

Routine Toaster::ShowPendingToasts() {
  while (!_pendingToasts.empty()) {
    _current = std::move(_pendingToasts.front());
    _pendingToasts.pop_front();
    Fill(_current);
    const RoutineHandle slideIn = _slidingPanel->SetOpen(true);
    // Comes after SetOpen, which activates the background that holds the checkmark, and before the
    // wait, so that the pulse runs during the slide.
    _checkmark->Object().Get<Scaler>()->Pulse();
    co_await slideIn;
    co_await Seconds(kOpenDuration);
    co_await _slidingPanel->SetOpen(false);
  }
}

void Toaster::Fill(const ToastInfo& toast) {
  _titleText->SetText(toast.title);
  _descriptionText->SetText(toast.description);
  _iconImage->SetSprite(toast.icon);
  // The text is a child of the image, so the image stays visible for a text without an icon.
  _iconImage->SetVisible(toast.icon || !toast.iconText.empty());
  _iconText->SetText(toast.iconText);
  _checkmark->SetVisible(toast.showCheckmark);
  _background->SetColor(toast.showCheckmark ? kCompletedColor : kWhite);
}

}  // namespace bw
