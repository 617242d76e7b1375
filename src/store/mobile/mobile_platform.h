#pragma once

#include "store/mobile/social_service.h"
#include "store/platform.h"

namespace bw {

// The game's keys at one store.
struct MobileStore {
  AchievementIds achievementIds;
  std::string_view leaderboardId;
  // Empty when the game has no page there.
  std::string_view pageLink;
};

// What the two phone platforms do alike: sign in once, take over the service's achievements, and report
// unlocks and the best fame. A failure is logged and never retried. The counters start from 0 in each run.
class MobilePlatform : public Platform {
 public:
  void UnlockAchievement(Achievement achievement) override;
  void CheckAndUpdateLeaderboardScore(int newScore) override;

  bool HasScreens() const override { return true; }
  void ShowLeaderboards() override;
  void ShowAchievements() override;
  bool CanRateGame() const override { return !_store.pageLink.empty(); }
  void OpenRateGame() override;

 protected:
  // `system` names the kind of phone in the log.
  MobilePlatform(std::string_view system, SocialService& service, const MobileStore& store)
      : _system(system), _service(service), _store(store) {}

  void SignIn();
  virtual void ReportUnlock(std::string_view achievementId) = 0;
  virtual void OnProcessingAchievements() {}

 private:
  void ProcessAuthentication(bool success);
  void ProcessLoadedAchievementDescriptions(const std::vector<AchievementDescription>& descriptions);
  void ProcessLoadedAchievements(const std::vector<AchievementState>& states);
  void UploadLeaderboardScore();
  // Names the record of a known id by that id, and lets `update` fill in the rest.
  void UpdateRecord(const std::string& id, const std::function<void(AchievementRecord&)>& update);

  std::string_view _system;
  SocialService& _service;
  MobileStore _store;
};

}  // namespace bw
