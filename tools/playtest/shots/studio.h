#pragma once

#include <fmt/format.h>

#include "core/game_manager.h"
#include "playtest/driver.h"
#include "ui_kit/sliding_panel.h"
#include "ui_kit/toaster.h"

namespace bw {

// Takes the pictures of one series, in a game of its own that starts in the menu scene.
class Studio : public Driver {
 public:
  Studio(const DriverOptions& options, std::filesystem::path folder, std::string series)
      : Driver(options), _folder(std::move(folder)), _series(std::move(series)) {}

  // Writes "<series>_<name>.png".
  void Shoot(std::string_view name) { Capture(_folder / (_series + "_" + std::string(name) + ".png")); }

  // What a series pictures. When the game has none, the series fails and says what it missed.
  template <typename T>
  static T& Need(T* found, std::string_view what) {
    if (!found) throw PlaytestFailure(fmt::format("The game has no {} to picture.", what));
    return *found;
  }
  template <typename List>
  static auto& NeedFirst(const List& list, std::string_view what) {
    return Need(list.empty() ? nullptr : list.front(), what);
  }

  // They would cover the top of the picture.
  void WaitForToasts() {
    do {
      Wait(1);
    } while (GameManager::Instance().GetToaster().GetSlidingPanel().Object().ActiveSelf());
  }

 private:
  std::filesystem::path _folder;
  std::string _series;
};

// Adds a series to the `shots` command. Each file of this folder declares its own:
//
//   const ShotSeries kShop("shop", [](Studio& studio) { studio.StartGame(); …; studio.Shoot("counter"); });
struct ShotSeries {
  using Script = void (*)(Studio&);

  ShotSeries(std::string_view name, Script script) : name(name), script(script) { All().push_back(this); }

  static std::vector<const ShotSeries*>& All() {
    static std::vector<const ShotSeries*> all;
    return all;
  }

  std::string_view name;
  Script script;
};

}  // namespace bw
