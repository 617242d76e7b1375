#include "app/app.h"

#include "core/game_control.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/data.h"
#include "engine/ui/control.h"

namespace bw {

EngineOptions DefaultEngineOptions() {
  return {.title = "Brindlewick", .folderName = "brindlewick", .icon = "app/icon"};
}

void StartApp(bool simulateMobile) {
  GameControl::Instance() = {.SimulateMobile = simulateMobile};
  Log::Info("Current Holiday: {}", HolidayHelper::HolidayOn(Time::Today()));
  Data::LoadFolder("data");  // A broken file ends the program now, and not in the middle of a game.
  Control::SetFocusSprite(Sprites::Get("ui/focus"));
  StartStore();
  Scene::Register(BuildMenuScene);
  Scene::Register(BuildGameScene);
  Scene::Load(kMenuScene);
}

}  // namespace bw
