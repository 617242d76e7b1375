/*
 * Signs in as soon as the component is created, and passes each unlock on to the iOS service as
 * full progress.
 */
#include "store/mobile/ios_platform.h"

#include "engine/base/log.h"

namespace bw {

void iOSPlatform::OnCreate() {
  Log::Info("In ios platform class");
  Platform::OnCreate();
  SignIn();
}

void iOSPlatform::ReportUnlock(std::string_view achievementId) {
  _service.ReportAchievement(achievementId, kUnlockedPercent, /*showBanner=*/true);
}

void iOSPlatform::OnProcessingAchievements() { Log::Info("In iOSPlatform.ProcessLoadedAchievements"); }

}  // namespace bw
