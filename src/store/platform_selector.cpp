/*
 * Puts a local service and the platform that uses it on one object in the persistent scene. Any
 * kind other than Android and iOS gets the desktop platform.
 */
#include "store/platform_selector.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "store/desktop/steam_platform.h"
#include "store/local/local_desktop_service.h"
#include "store/local/local_social_service.h"
#include "store/mobile/android_platform.h"
#include "store/mobile/ios_platform.h"

namespace bw {
namespace {

MobileStore AndroidStore() {
  constexpr AchievementIds kIds{BRINDLEWICK_ANDROID_ACHIEVEMENT_IDS};
  // A list that stops short leaves its last ids empty, and this turns that into a compile error.
  static_assert(kIds.front().empty() == kIds.back().empty(), "Give an id for every achievement, or none");
  // Without ids from the build, the enum's own names take their place.
  return {.achievementIds = kIds.front().empty() ? kEnumNames<Achievement> : kIds,
          .leaderboardId = BRINDLEWICK_ANDROID_LEADERBOARD_ID,
          .pageLink = BRINDLEWICK_ANDROID_STORE_URL};
}

}  // namespace

Platform& SelectPlatform(StoreKind kind) {
  Log::Info("Selecting Platform");
  SceneObject& object = Scene::Persistent().AddChild("Platform");
  if (kind == StoreKind::Android) {
    Log::Info("PLATFORM: ANDROID");
    const MobileStore store = AndroidStore();
    // Service and platform must get the same table, or the ids in the answers would match no
    // record.
    return object.Add<AndroidPlatform>(object.Add<LocalSocialService>(store.achievementIds), store);
  }
  if (kind == StoreKind::iOS) {
    Log::Info("PLATFORM: IOS");
    return object.Add<iOSPlatform>(object.Add<LocalSocialService>(iOSPlatform::kAchievementIds),
                                   BRINDLEWICK_IOS_STORE_URL);
  }
  Log::Info("PLATFORM: DESKTOP");
  return object.Add<SteamPlatform>(object.Add<LocalDesktopService>(BRINDLEWICK_DESKTOP_APP_ID));
}

}  // namespace bw
