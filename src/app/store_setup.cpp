/*
 * Selects the platform of the store and starts it. If the platform's object carries a
 * LocalSocialService, its wishes for a leaderboard or achievements are answered with message
 * boxes; otherwise nothing is subscribed.
 */
#include "app/app.h"
#include "core/game_control.h"
#include "engine/scene/scene_object.h"
#include "engine/text/localization.h"
#include "store/local/local_social_service.h"
#include "store/platform.h"
#include "store/platform_selector.h"
#include "ui_kit/message_box.h"

namespace bw {
namespace {

constexpr StoreKind kStoreOfBuild = StoreKind::BRINDLEWICK_PLATFORM;

void ShowLeaderboard(int bestFame) {
  MessageBox::Show({.title = Localize("Leaderboard"),
                    .message = Localize("Leaderboard Message", bestFame),
                    .icon = Sprites::Get("icons/leaderboard")});
}

void ShowAchievements(int unlocked, int total) {
  MessageBox::Show({.title = Localize("Achievements"),
                    .message = Localize("Achievements Message", unlocked, total),
                    .icon = IconSkin::GetIcon(IconType::CheckMark)});
}

}  // namespace

void StartStore() {
  // StartApp sets the GameControl before it calls this, and the order matters because IsMobile is
  // asked here. Only a Desktop build is swapped for Android; a build for another store keeps its
  // own platform even when IsMobile is true.
  const bool pretending = GameControl::IsMobile() && kStoreOfBuild == StoreKind::Desktop;
  Platform& platform = SelectPlatform(pretending ? StoreKind::Android : kStoreOfBuild);
  if (auto* service = platform.Object().Get<LocalSocialService>()) {
    service->LeaderboardWanted.Subscribe(&platform, ShowLeaderboard);
    service->AchievementsWanted.Subscribe(&platform, ShowAchievements);
  }
}

}  // namespace bw
