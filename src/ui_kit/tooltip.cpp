#include "ui_kit/tooltip.h"

#include "core/game_control.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/text/localization.h"
#include "ui_kit/theme.h"

namespace bw {
namespace {

constexpr float kLongPressTime = 0.1F;
constexpr float kGap = 8;
constexpr float kMaxTextWidth = 300;

bool IsTouched() { return !Input::Touches().empty(); }

}  // namespace

void Tooltip::SetText(std::string text) {
  _text = std::move(text);
  _textIsLocKey = false;
}

void Tooltip::SetTerm(std::string term) {
  _text = std::move(term);
  _textIsLocKey = true;
}

void Tooltip::Open() {
  if (_text.empty()) return;
  _speaking = this;
  TooltipWindow::Open(Object().Get<Widget>()->CanvasRect(), _textIsLocKey ? Localize(_text) : _text,
                      _xOffset);
}

void Tooltip::OnCreate() {
  Widget& widget = *Object().Get<Widget>();
  if (GameControl::IsMobile()) {
    widget.Pressed.Subscribe(this, [this] { StartRoutine(TrackPress()); });
  } else {
    widget.PointerEntered.Subscribe(this, &Tooltip::Open);
    widget.PointerLeft.Subscribe(this, &Tooltip::Close);
  }
}

void Tooltip::Close() {
  if (_speaking != this) return;
  _speaking = nullptr;
  TooltipWindow::Close();
}

Routine Tooltip::TrackPress() {
  co_await WaitWhile([start = Time::Now()] { return IsTouched() && Time::Since(start) < kLongPressTime; });
  if (!IsTouched()) co_return;
  Open();
  co_await WaitWhile(IsTouched);
  Close();
}

TooltipWindow::TooltipWindow()
    : Image(Sprites::Get("ui/panel_dark"), Free({kFit, kFit}), Padded(Insets::Sides(16, 11))) {}

void TooltipWindow::Open(const Rect& target, std::string text, float xOffset) {
  if (!_instance) return;
  _instance->_text->SetText(std::move(text));
  _instance->SetVisible(true);
  _instance->Object().SetPosition(Placement(target, _instance->Size(), xOffset));
}

void TooltipWindow::Close() {
  if (_instance) _instance->SetVisible(false);
}

bool TooltipWindow::IsOpen() { return _instance && _instance->Visible(); }

Vec2 TooltipWindow::Placement(const Rect& target, Vec2 size, float xOffset) {
  const Vec2 half = size / 2.F;
  Vec2 middle{target.Center().x, target.max.y + kGap + half.y};
  if (xOffset != 0 || middle.y + half.y > kCanvasRect.max.y) {
    middle = {target.min.x - kGap - half.x, target.Center().y};
    if (middle.x - half.x < kCanvasRect.min.x) middle.x = target.max.x + kGap + half.x;
    middle.x += xOffset * kCanvasSize.x;
  }
  return Rect{kCanvasRect.min + half, kCanvasRect.max - half}.Clamp(middle);
}

void TooltipWindow::OnCreate() {
  _instance = this;
  _text = &kit::Label(*this, "", {.size = 18, .color = kit::kCream}, Sized(kFit, kFit));
  _text->SetMaxWidth(kMaxTextWidth);
  RequestUpdates();
  SetVisible(false);
}

void TooltipWindow::OnUpdate() {
  if (Input::Pressed(MouseButton::Left) ||
      (IsTouched() && Input::Touches().front().phase == TouchPhase::Began)) {
    Close();
  }
}

}  // namespace bw
