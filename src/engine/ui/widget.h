#pragma once

#include "engine/render/camera.h"
#include "engine/render/graphic.h"
#include "engine/ui/layout.h"

namespace bw {

// A box of the interface, centred on its object. The plain widget draws nothing and holds others.
// Views may derive from it, or from Image, and add their children in OnCreate.
class Widget : public Graphic {
 public:
  explicit Widget(Frame frame = Fill(), Flow flow = {}) : _frame(frame), _flow(flow) {}

  // Adds a child object that carries a new widget.
  template <typename T = Widget, typename... Args>
  T& Add(std::string name, Args&&... args) {
    return Object().AddChild(std::move(name)).Add<T>(std::forward<Args>(args)...);
  }

  bool Visible() const { return Object().ActiveSelf(); }
  void SetVisible(bool visible) { Object().SetActive(visible); }

  const Frame& GetFrame() const { return _frame; }
  void SetFrame(const Frame& frame);
  void SetFlow(const Flow& flow);
  // A displacement from the laid-out place, for sliding and shaking.
  Vec2 Shift() const { return _shift; }
  void SetShift(Vec2 shift);
  // Cuts the children off at this widget's edges.
  void SetClipsChildren(bool clips) { _clipsChildren = clips; }

  // These bring the layout up to date first, and work on hidden widgets too.
  Vec2 Size() const;
  Rect CanvasRect() const;

  // Pointers pass through a widget unless it blocks them or somebody listens to one of the events below.
  void SetBlocksPointer(bool blocks) { _blocksPointer = blocks; }
  virtual bool TakesPointer() const;

  // The mouse came over this widget or one inside it, or left.
  Event<> PointerEntered;
  Event<> PointerLeft;
  // The left button or a finger went down on this widget or on one inside it.
  Event<> Pressed;
  // ...and came up there again. Only the innermost widget that is listened to hears it.
  Event<> Clicked;

  void Draw(Painter& /*painter*/) const override {}
  std::optional<Rect> ClipRect() const override;
  Widget* AsWidget() final { return this; }

 protected:
  // The box as last laid out, in the object's own space.
  Rect LocalRect() const { return Rect::Around({0, 0}, _size); }
  static void InvalidateLayout();

  // The size of what the widget itself shows, given at most `width`.
  virtual Vec2 ContentSize(float /*width*/) { return {0, 0}; }
  // The widget has been given its size; its children are next.
  virtual void OnLaidOut() {}

 private:
  friend class Interface;
  friend class LayoutPass;

  Frame _frame;
  Flow _flow;
  Vec2 _size{0};
  Vec2 _shift{0};
  bool _blocksPointer = false;
  bool _clipsChildren = false;
};

}  // namespace bw
