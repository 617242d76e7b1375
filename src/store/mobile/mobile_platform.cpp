/*
 * Keeps the game's achievement records and best fame in step with a phone's game service. Signing
 * in starts a chain of callbacks: success requests the descriptions and the states, and
 * UpdateRecord writes both answers into the records. Unlocks and new best scores go the other way,
 * from the game to the service. The callbacks hold a bare `this`, so the platform must outlive any
 * answer still due.
 */
#include "store/mobile/mobile_platform.h"

#include "engine/base/log.h"

namespace bw {
namespace {

std::string_view TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// By the table and not by the record's name, which is a placeholder until the service has answered.
void MobilePlatform::UnlockAchievement(Achievement achievement) {
  // Marked without waiting for the service, so that the next CheckAchievementConditions passes
  // over it.
  EditRecord(achievement).Achieved = true;
  ReportUnlock(_store.achievementIds[ToInt(achievement)]);
}

void MobilePlatform::CheckAndUpdateLeaderboardScore(int newScore) {
  // RaiseFame has stored the score by the time the upload reads Fame. With a best of 500, another
  // 500 sends nothing and 501 is sent.
  if (RaiseFame(newScore)) UploadLeaderboardScore();
}

void MobilePlatform::ShowLeaderboards() {
  Log::Info("Showing Leaderboard UI");
  _service.ShowLeaderboardUI();
}

void MobilePlatform::ShowAchievements() {
  Log::Info("Showing Achievements UI {}", _system);
  _service.ShowAchievementsUI();
}

void MobilePlatform::OpenRateGame() {
  if (CanRateGame()) _service.OpenLink(_store.pageLink);
}

void MobilePlatform::SignIn() {
  _service.Authenticate(std::bind_front(&MobilePlatform::ProcessAuthentication, this));
}

void MobilePlatform::ProcessAuthentication(bool success) {
  // Neither list is requested then, and the records stay as they are.
  if (!success) return Log::Info("Failed to authenticate");
  Log::Info("Authenticated, checking achievements");
  // The two answers may come in either order, because one fills in Description and the other
  // Achieved.
  _service.LoadAchievementDescriptions(
      std::bind_front(&MobilePlatform::ProcessLoadedAchievementDescriptions, this));
  _service.LoadAchievements(std::bind_front(&MobilePlatform::ProcessLoadedAchievements, this));
}

void MobilePlatform::ProcessLoadedAchievementDescriptions(
    const std::vector<AchievementDescription>& descriptions) {
  if (descriptions.empty()) return Log::Info("Failed to load achievement descriptions");
  Log::Info("Got {} achievement descriptions", descriptions.size());
  std::string listing;
  for (const AchievementDescription& each : descriptions) {
    listing += fmt::format("\t{} {} {}\n", each.id, each.title, each.unachievedDescription);
  }
  Log::Info("Achievement Descriptions:\n{}", listing);

  Log::Info("In {}Platform.ProcessLoadedAchievementDescriptions", _system);
  Log::Info("Got {} achievement descriptions from Social", descriptions.size());
  for (const AchievementDescription& each : descriptions) {
    UpdateRecord(each.id, [&](AchievementRecord& record) { record.Description = each.achievedDescription; });
  }
}

void MobilePlatform::ProcessLoadedAchievements(const std::vector<AchievementState>& states) {
  if (states.empty()) return Log::Info("No achievements returned");
  Log::Info("Got {} achievement instances", states.size());
  std::string listing;
  for (const AchievementState& each : states) {
    listing += fmt::format("\t{} {} {} {}\n", each.id, each.percentCompleted, TrueOrFalse(each.completed),
                           each.lastReportedDate);
  }
  Log::Info("My achievements:\n{}", listing);

  // The subclass's hook runs before any record is changed.
  OnProcessingAchievements();
  Log::Info("Got {} achievements from Social", states.size());
  for (const AchievementState& each : states) {
    UpdateRecord(each.id, [&](AchievementRecord& record) { record.Achieved = each.completed; });
  }
}

void MobilePlatform::UploadLeaderboardScore() {
  _service.ReportScore(Fame, _store.leaderboardId, [](bool success) {
    Log::Info("{}", success ? "Reported score successfully" : "Failed to report score");
  });
}

void MobilePlatform::UpdateRecord(const std::string& id,
                                  const std::function<void(AchievementRecord&)>& update) {
  const auto found = std::ranges::find(_store.achievementIds, id);
  // An id outside the table is ignored. Otherwise its position is the achievement's number: in the
  // iOS table "Earn_20000_Gold" stands at index 9, so it updates record 9.
  if (found == _store.achievementIds.end()) return;
  const auto achievement = static_cast<Achievement>(found - _store.achievementIds.begin());
  AchievementRecord& record = EditRecord(achievement);
  record.Name = id;
  update(record);
  Log::Info("Achievement {} achieved: {}", achievement, TrueOrFalse(record.Achieved));
}

}  // namespace bw
