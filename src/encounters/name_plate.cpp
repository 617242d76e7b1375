/*
 * Builds a panel with a label bound to "Name" above a life bar 44 units high, and puts a tooltip
 * group on the panel itself.
 */
#include "encounters/name_plate.h"

#include "hud/views/life_bar.h"
#include "ui_kit/data_binding.h"
#include "ui_kit/theme.h"
#include "ui_kit/tooltip.h"

namespace bw {

NamePlate::NamePlate(Frame frame) : Image(Sprites::Get("ui/panel"), frame, InColumn(0, {26, 15, 26, 19})) {}

void NamePlate::OnCreate() {
  kit::Label(*this, "", kit::Heading(), Fill()).Object().Add<TextBinding>("Name");
  _lifeBar = &Add<LifeBar>("Life", Sized(kFill, 44));
  Object().Add<TooltipGroup>();
}

}  // namespace bw
