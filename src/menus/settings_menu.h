#pragma once

#include <array>

#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

namespace bw {

class MusicManager;
class ParticleSystem;

// The player's settings, for everybody to read, and the menu's panel on which they are changed.
class SettingsMenu : public Widget {
 public:
  static constexpr int kNoGraphicsMode = -1;
  static constexpr int kThresholdMode = 0;
  static constexpr int kSepiaMode = 1;
  static constexpr int kGraphicsModeCount = 2;

  static bool UseCloudParticles();
  static bool UseCameraEffects();
  static int GraphicsMode();
  static bool BlockHolidays();
  static float CameraZoom();
  static float MusicVolume();
  static float SfxVolume();

  // Modes are unlocked by finishing games, and kept in the global data file.
  static bool IsGraphicsModeUnlocked(int mode);
  // Applies the stored graphics mode to the camera.
  static void RefreshGraphicsModes();

  // Changes show at once in the menu's own music and clouds.
  SettingsMenu(MusicManager& music, ParticleSystem& clouds);

  // Shows and applies the stored settings.
  void Initialize();

 protected:
  void OnCreate() override;

 private:
  void BuildToggles(Widget& list);
  void BuildSliders(Widget& list);
  void OnCloudToggleChanged(bool on);
  void OnCameraEffectsToggleChanged(bool on);
  void OnGraphicsModeToggleChanged(int index);

  MusicManager& _music;
  ParticleSystem& _cloudParticleSystem;
  ToggleGroup* _graphicsModeToggleGroup = nullptr;
  std::array<Toggle*, kGraphicsModeCount> _graphicsModeToggles{};
};

}  // namespace bw
