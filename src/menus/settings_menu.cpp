/*
 * Builds the options screen, keeps its values in Settings and applies them to the camera, the
 * clouds and the sound. OnCreate makes the toggles and sliders from the stored values; Initialize
 * must come after it, and brings the scene in line with them. From then on a change is stored as
 * it is made, and some changes call a handler as well. The graphics modes are split: Settings
 * holds the chosen one, the global save data holds which are unlocked, and RefreshGraphicsModes
 * reconciles the two.
 */
#include "menus/settings_menu.h"

#include "core/audio/music_manager.h"
#include "core/audio/sound_effects_controller.h"
#include "core/game_control.h"
#include "core/holiday.h"
#include "core/saves/save_load_manager.h"
#include "engine/render/particle_system.h"
#include "engine/storage/settings.h"
#include "engine/text/format.h"
#include "ui_kit/theme.h"

namespace bw {
namespace {

constexpr std::string_view kCloudsKey = "Cloud Particles On";
constexpr std::string_view kEffectsKey = "Camera Effects On";
constexpr std::string_view kGraphicsModeKey = "Graphics Mode";
constexpr std::string_view kHolidaysKey = "Block Holidays";

// A setting that has a slider, labelled with its key.
struct Scale {
  const char* key;
  float fallback, min, max, step;

  float Get() const { return Settings::GetFloat(key, fallback, min, max); }
};

constexpr Scale kCameraZoom{"Camera Zoom", 2.7F, 1.5F, 6, 0.1F};
constexpr Scale kMusicVolume{"Music Volume", 1, 0, 1, 0.05F};
constexpr Scale kSfxVolume{"Sfx Volume", 1, 0, 1, 0.05F};

bool DesktopSwitch(std::string_view key) {
  // The default is off on mobile and on elsewhere; it counts only until a choice is stored.
  return Settings::GetInt(key, GameControl::IsMobile() ? 0 : 1) != 0;
}

std::string OneDecimal(float value) { return Format("{0:F1}", value); }

// Rounds, since steps of 0.05 are not exact in a float and cutting off could show one percent too
// little.
std::string Percent(float value) { return std::to_string(RoundToInt(value * 100)); }

Slider& AddSlider(Widget& list, const Scale& scale, std::string (*describe)(float)) {
  Widget& entry = kit::Column(list, Sized(kFill, kFit), 0);
  Widget& words = kit::Row(entry, Sized(kFill, 32));
  kit::Label(words, scale.key, kit::Body(22, TextAlign::Left), Fill());
  Text& value = kit::Label(words, "", kit::Heading(24, TextAlign::Right), Sized(70, kFill));

  Slider& slider = kit::ValueSlider(entry);
  slider.Object().SetName(scale.key);
  slider.SetRange(scale.min, scale.max, scale.step);
  slider.SetValue(scale.Get());
  value.SetText(describe(slider.Value()));
  // Subscribed after SetValue, so that filling in the stored value does not write it back. The
  // lambda holds copies of the key pointer and the function, and a reference to the label, which
  // is also the subscriber.
  slider.Changed.Subscribe(&value, [&value, key = scale.key, describe](float changed) {
    Settings::SetFloat(key, changed);
    value.SetText(describe(changed));
  });
  return slider;
}

// A box to tick, labelled with the key under which it stores itself.
Toggle& AddSwitch(Widget& list, std::string_view key, bool on) {
  Toggle& toggle = kit::Checkbox(list, std::string(key));
  toggle.SetOn(on);
  // The lambda keeps a string_view, not a copy of the text, so the key must outlive the toggle, as
  // the constants above do.
  toggle.Changed.Subscribe(&toggle, [key](bool changed) { Settings::SetInt(key, changed ? 1 : 0); });
  toggle.Clicked.Subscribe(&toggle, SoundEffectsController::UIButtonClicked);
  return toggle;
}

}  // namespace

bool SettingsMenu::UseCloudParticles() { return DesktopSwitch(kCloudsKey); }
bool SettingsMenu::UseCameraEffects() { return DesktopSwitch(kEffectsKey); }
bool SettingsMenu::BlockHolidays() { return Settings::GetInt(kHolidaysKey, 0) != 0; }
float SettingsMenu::CameraZoom() { return kCameraZoom.Get(); }
float SettingsMenu::MusicVolume() { return kMusicVolume.Get(); }
float SettingsMenu::SfxVolume() { return kSfxVolume.Get(); }

int SettingsMenu::GraphicsMode() {
  const int mode = Settings::GetInt(kGraphicsModeKey, kNoGraphicsMode);
  // A stored number below 0, or not below kGraphicsModeCount, counts as no mode, so the result can
  // serve as an index once kNoGraphicsMode is ruled out.
  return mode >= 0 && mode < kGraphicsModeCount ? mode : kNoGraphicsMode;
}

bool SettingsMenu::IsGraphicsModeUnlocked(int mode) {
  return SaveLoadManager::LoadData().GraphicsModesUnlocked.at(mode);
}

void SettingsMenu::RefreshGraphicsModes() {
  // IsGraphicsModeUnlocked looks the mode up with at(), so kNoGraphicsMode has to be ruled out
  // first.
  if (GraphicsMode() != kNoGraphicsMode && !IsGraphicsModeUnlocked(GraphicsMode())) {
    Settings::SetInt(kGraphicsModeKey, kNoGraphicsMode);
  }
  // On mobile no mode is applied, but this leaves the stored choice as it is.
  const int mode = GameControl::IsMobile() ? kNoGraphicsMode : GraphicsMode();
  ImageEffects& effects = Camera::Main()->Effects();
  effects.threshold = mode == kThresholdMode;
  effects.sepia = effects.noiseAndScratches = mode == kSepiaMode;
}

SettingsMenu::SettingsMenu(MusicManager& music, ParticleSystem& clouds)
    : Widget(At(Anchor::Center, {860, kFit}, {0, 10})), _music(music), _cloudParticleSystem(clouds) {}

void SettingsMenu::Initialize() {
  RefreshGraphicsModes();
  for (int i = 0; i < kGraphicsModeCount; ++i) {
    _graphicsModeToggles[i]->SetVisible(IsGraphicsModeUnlocked(i));
    if (i == GraphicsMode()) _graphicsModeToggles[i]->SetOn(true);
  }
  // The group sits on the column that also holds the heading, so with nothing unlocked the heading
  // goes too.
  _graphicsModeToggleGroup->Object().SetActive(std::ranges::any_of(_graphicsModeToggles, &Toggle::Visible));
  if (HolidayHelper::CurrentHoliday() == Holiday::Christmas) {
    _cloudParticleSystem.SetSprite(Sprites::Get("fog/wisp_christmas"));
  }
  // The toggles got their values before these handlers were subscribed, so the handlers are called
  // by hand to bring the scene in line.
  OnCloudToggleChanged(UseCloudParticles());
  OnCameraEffectsToggleChanged(UseCameraEffects());
}

void SettingsMenu::OnCreate() {
  Image& panel = kit::Panel(*this, Sized(kFill, kFit), InRow(48, Insets::Sides(48, 38)));
  BuildToggles(kit::Column(panel, Sized(kFill, kFit), 14));
  BuildSliders(kit::Column(panel, Sized(kFill, kFit), 14));
}

void SettingsMenu::BuildToggles(Widget& list) {
  AddSwitch(list, kCloudsKey, UseCloudParticles())
      .Changed.Subscribe(this, &SettingsMenu::OnCloudToggleChanged);
  AddSwitch(list, kEffectsKey, UseCameraEffects())
      .Changed.Subscribe(this, &SettingsMenu::OnCameraEffectsToggleChanged);
  AddSwitch(list, kHolidaysKey, BlockHolidays());

  Widget& modes = kit::Column(list, Sized(kFill, kFit), 6);
  kit::Label(modes, "Graphics Modes", kit::Heading(22, TextAlign::Left));
  // All off must be allowed, because that is how the player chooses no mode.
  _graphicsModeToggleGroup = &modes.Object().Add<ToggleGroup>(/*allowAllOff=*/true);
  _graphicsModeToggles = {&kit::Checkbox(modes, "Graphics Mode 1"), &kit::Checkbox(modes, "Graphics Mode 2")};
  for (int i = 0; i < kGraphicsModeCount; ++i) {
    _graphicsModeToggleGroup->Join(*_graphicsModeToggles[i]);
    _graphicsModeToggles[i]->Changed.Subscribe(this, [this, i] { OnGraphicsModeToggleChanged(i); });
    _graphicsModeToggles[i]->Clicked.Subscribe(this, SoundEffectsController::UIButtonClicked);
  }
}

void SettingsMenu::BuildSliders(Widget& list) {
  AddSlider(list, kCameraZoom, OneDecimal);
  AddSlider(list, kMusicVolume, Percent).Changed.Subscribe(&_music, &MusicManager::SetVolume);
  // The click lets the player hear what they have set.
  AddSlider(list, kSfxVolume, Percent).Changed.Subscribe(this, SoundEffectsController::UIButtonClicked);
}

void SettingsMenu::OnCloudToggleChanged(bool on) {
  on ? _cloudParticleSystem.Play() : _cloudParticleSystem.Stop();
}

void SettingsMenu::OnCameraEffectsToggleChanged(bool on) {
  ImageEffects& effects = Camera::Main()->Effects();
  effects.bloom = effects.vignette = on;
  // The modes depend on the camera effects: without them the toggles go off and cannot be used.
  if (!on) _graphicsModeToggleGroup->SetAllOff();
  for (Toggle* toggle : _graphicsModeToggles) toggle->SetInteractable(on);
  RefreshGraphicsModes();
}

void SettingsMenu::OnGraphicsModeToggleChanged(int index) {
  // Going from mode 0 to mode 1 changes both toggles. The one now on stores 1; the one now off
  // finds another on and stores nothing. Only when none is left on is kNoGraphicsMode stored.
  if (_graphicsModeToggles[index]->IsOn()) {
    Settings::SetInt(kGraphicsModeKey, index);
  } else if (!_graphicsModeToggleGroup->AnyOn()) {
    Settings::SetInt(kGraphicsModeKey, kNoGraphicsMode);
  }
  RefreshGraphicsModes();
}

}  // namespace bw
