/*
 * Activates the Android service before signing in, and reports an unlock as progress at the full
 * kUnlockedPercent.
 */
#include "store/mobile/android_platform.h"

#include "engine/base/log.h"

namespace bw {

void AndroidPlatform::OnCreate() {
  Log::Info("In Android platform class");
  Platform::OnCreate();
  _service.Activate();
  SignIn();
}

void AndroidPlatform::ReportUnlock(std::string_view achievementId) {
  _service.ReportProgress(achievementId, kUnlockedPercent);
}

}  // namespace bw
