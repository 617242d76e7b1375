/*
 * Lists the languages as one group of toggles; a click stores the choice in the settings and
 * switches the language at once.
 */
#include "menus/languages_panel.h"

#include "core/audio/sound_effects_controller.h"
#include "engine/storage/settings.h"
#include "engine/text/localization.h"
#include "ui_kit/theme.h"

namespace bw {

void LanguagesPanel::OnCreate() {
  Image& panel = kit::Panel(*this, Sized(kFill, kFit), InColumn(16, Insets::Sides(70, 44)));
  auto& group = Object().Add<ToggleGroup>();
  for (const std::string& code : Localization::Languages()) {
    Toggle& toggle = kit::Checkbox(panel, "");
    toggle.Object().SetName(code);
    // Each name comes from that language's own texts, not from the current ones.
    kit::LabelOf(toggle).SetText(Localization::TextsOf(code).at("Language Name"));
    group.Join(toggle);
    toggle.SetOn(code == Localization::Language());
    // The code is captured by value, so the handler owns its string after the loop ends.
    toggle.Clicked.Subscribe(this, [code] {
      SoundEffectsController::UIButtonClicked();
      Settings::SetString(Localization::kSettingsKey, code);
      Localization::SetLanguage(code);
    });
  }
}

void LanguagesPanel::OnShow() {
  for (Toggle* toggle : Object().GetAllInChildren<Toggle>()) {
    if (toggle->IsOn()) toggle->Focus();
  }
}

}  // namespace bw
