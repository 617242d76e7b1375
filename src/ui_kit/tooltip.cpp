#include "ui_kit/tooltip.h"

#include <numeric>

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

Rect Joined(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

// A side of the target: the axis along which the window leaves it, and which way.
struct Side {
  int axis;
  float sign;
};

constexpr Side kAbove{1, 1};
constexpr Side kBelow{1, -1};
constexpr Side kLeft{0, -1};
constexpr Side kRight{0, 1};

struct Spot {
  Vec2 middle;
  float room;   // in windows, from the parts to the edge of the screen
  float reach;  // how far beyond the target the parts push the window
};

// The nearest place on that side of the target (the first part) for a window of `size`. The window faces the
// target, and clears whatever parts lie across its way there; it may slide along the target to pass them.
Spot SpotOn(Side side, std::span<const Rect> parts, Vec2 size) {
  const Rect& target = parts.front();
  const int along = side.axis;
  const int across = 1 - along;
  const float half = size[across] / 2;
  std::vector<float> middles{target.Center()[across]};
  for (const Rect& part : parts) {
    for (const float middle : {part.min[across] - kGap - half, part.max[across] + kGap + half}) {
      if (middle > target.min[across] && middle < target.max[across]) middles.push_back(middle);
    }
  }

  const float start = side.sign > 0 ? target.max[along] : target.min[along];
  std::optional<Spot> nearest;
  for (float middle : middles) {
    // Off the edge of the screen by a gap, as off everything else.
    middle = std::clamp(middle, kCanvasRect.min[across] + kGap + half, kCanvasRect.max[across] - kGap - half);
    float edge = start;
    for (const Rect& part : parts) {
      if (part.max[across] <= middle - half - kGap || part.min[across] >= middle + half + kGap) continue;
      edge = side.sign > 0 ? std::max(edge, part.max[along]) : std::min(edge, part.min[along]);
    }
    Vec2 place;
    place[across] = middle;
    place[along] = edge + side.sign * (kGap + size[along] / 2);
    const float room = (side.sign > 0 ? kCanvasRect.max[along] - edge : edge - kCanvasRect.min[along]) - kGap;
    const Spot spot{place, room / size[along], std::abs(edge - start)};
    if (!nearest || spot.reach < nearest->reach) nearest = spot;
  }
  return *nearest;
}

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
  TooltipWindow::Open(*this, _textIsLocKey ? Localize(_text) : _text);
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

std::vector<Rect> Tooltip::KeptClear() const {
  std::vector<Rect> parts{Object().Get<Widget>()->CanvasRect()};
  if (const TooltipGroup* group = Object().GetInParents<TooltipGroup>()) {
    std::ranges::copy(group->ShownParts(), std::back_inserter(parts));
  }
  return parts;
}

TooltipSide Tooltip::FirstSide() const {
  const TooltipGroup* group = Object().GetInParents<TooltipGroup>();
  if (!group || !group->BelowFirst()) return TooltipSide::Long;
  // Not under a finger, which would hide it.
  return GameControl::IsMobile() ? TooltipSide::Above : TooltipSide::Below;
}

Routine Tooltip::TrackPress() {
  co_await WaitWhile([start = Time::Now()] { return IsTouched() && Time::Since(start) < kLongPressTime; });
  if (!IsTouched()) co_return;
  Open();
  co_await WaitWhile(IsTouched);
  Close();
}

std::vector<Rect> TooltipGroup::ShownParts() const {
  std::vector<Widget*> widgets = Object().GetAllInChildren<Widget>();
  for (const Widget* joined : _joined) {
    if (joined) std::ranges::copy(joined->Object().GetAllInChildren<Widget>(), std::back_inserter(widgets));
  }
  std::vector<Rect> parts;
  for (const Widget* part : widgets) {
    const bool shows = dynamic_cast<const Image*>(part) || dynamic_cast<const Text*>(part);
    if (shows && part->IsActive()) parts.push_back(part->CanvasRect());
  }
  return parts;
}

TooltipWindow::TooltipWindow()
    : Image(Sprites::Get("ui/panel_dark"), Free({kFit, kFit}), Padded(Insets::Sides(16, 11))) {}

void TooltipWindow::Open(const Tooltip& speaker, std::string text) {
  if (!_instance) return;
  _instance->_speaker = &speaker;
  _instance->_text->SetText(std::move(text));
  _instance->SetVisible(true);
  _instance->Place();
}

void TooltipWindow::Close() {
  if (_instance) _instance->SetVisible(false);
}

bool TooltipWindow::IsOpen() { return _instance && _instance->Visible(); }

// A widget on its own has the window above it, or else beside it. A group has it off its long side: above or
// below a bar, beside a column, or first on the side that the group asks for. Where nothing fits, it goes
// where there is the most room.
Vec2 TooltipWindow::Placement(std::span<const Rect> parts, Vec2 size, TooltipSide first) {
  const Rect group = std::accumulate(parts.begin(), parts.end(), parts.front(), Joined);
  const Spot above = SpotOn(kAbove, parts, size);
  const Spot below = SpotOn(kBelow, parts, size);
  const Spot left = SpotOn(kLeft, parts, size);
  const Spot right = SpotOn(kRight, parts, size);
  const Spot* beside = left.room > right.room ? &left : &right;
  std::array order{&above, beside, &below};
  if (first == TooltipSide::Below) {
    order = {&below, &above, beside};
  } else if (first == TooltipSide::Above) {
    order = {&above, &below, beside};
  } else if (parts.size() > 1) {
    order = group.Size().y > group.Size().x ? std::array{beside, &above, &below}
                                            : std::array{&above, &below, beside};
  }
  const auto fits = std::ranges::find_if(order, [](const Spot* spot) { return spot->room >= 1; });
  const Spot& spot = fits != order.end() ? **fits : *std::ranges::max(order, {}, &Spot::room);
  const Vec2 half = size / 2.F;
  return Rect{kCanvasRect.min + half, kCanvasRect.max - half}.Clamp(spot.middle);
}

void TooltipWindow::OnCreate() {
  _instance = this;
  _text = &kit::Label(*this, "", {.size = 18, .color = kit::kCream}, Sized(kFit, kFit));
  _text->SetMaxWidth(kMaxTextWidth);
  RequestUpdates();
  RequestLateUpdates();
  SetVisible(false);
}

void TooltipWindow::OnUpdate() {
  if (Input::Pressed(MouseButton::Left) ||
      (IsTouched() && Input::Touches().front().phase == TouchPhase::Began)) {
    Close();
  }
}

// A bar that slides in under the mouse opens its tooltip on the way: the window keeps up with it.
void TooltipWindow::OnLateUpdate() {
  if (Visible()) Place();
}

void TooltipWindow::Place() {
  if (_speaker) Object().SetPosition(Placement(_speaker->KeptClear(), Size(), _speaker->FirstSide()));
}

}  // namespace bw
