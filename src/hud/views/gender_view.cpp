/*
 * Turns a bound gender into an icon: Male gets the male one and any other value the female one.
 */
#include "hud/views/gender_view.h"

#include "ui_kit/data_binding.h"
#include "ui_kit/icon_skin.h"

namespace bw {

void GenderView::SetTargetValue(Gender gender) {
  SetSprite(IconSkin::GetIcon(gender == Gender::Male ? IconType::Male : IconType::Female));
}

void GenderView::OnCreate() {
  Object().Add<DataBindingOf<Gender>>("Gender", [this](Gender gender) { SetTargetValue(gender); });
}

}  // namespace bw
