#pragma once

#include "ui_kit/scaler.h"
#include "ui_kit/theme.h"

namespace bw {

// The head of a sidebar page: a picture in a round frame, over a name on a ribbon.
struct PortraitFrame {
  explicit PortraitFrame(Widget& page)
      : head(page.Add("Head", Sized(kFill, 232))),
        disc(kit::Icon(head, "ui/portrait_back", At(Anchor::Top, {204, 204}))),
        name(kit::Ribbon(head, "", At(Anchor::Bottom, {kFill, 0}))) {
    disc.Object().Add<Scaler>(ScalerSettings{.maxScale = 1.06F, .pulseDuration = 0.5F});
  }

  Widget& head;
  Image& disc;
  Text& name;
};

}  // namespace bw
