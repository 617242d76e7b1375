/*
 * Binds the shared phone behaviour to the iOS service and its fixed ids.
 */
#pragma once

#include "store/mobile/mobile_platform.h"

namespace bw {

// The platform of the iOS build. That store lets us choose the ids.
class iOSPlatform : public MobilePlatform {
 public:
  // The order must follow the enum's: an achievement's number is its index here.
  static constexpr AchievementIds kAchievementIds{
      "Earn_2000_Fame",   "Earn_5000_Fame",      "Earn_10000_Fame",   "Earn_20000_Fame", "Earn_30000_Fame",
      "Build_A_Monument", "Kill_A_Boss_Monster", "Kill_The_End_Boss", "World_Traveler",  "Earn_20000_Gold",
      "5_Generations",    "10_Generations",      "20_Generations",    "30_Generations",  "50_Generations"};

  iOSPlatform(iOSService& service, std::string_view pageLink)
      : MobilePlatform("iOS", service, {kAchievementIds, "fame", pageLink}), _service(service) {}

 protected:
  void OnCreate() override;
  void ReportUnlock(std::string_view achievementId) override;
  void OnProcessingAchievements() override;

 private:
  // The same object as the base's service, kept under this type because SocialService has no
  // ReportAchievement.
  iOSService& _service;
};

}  // namespace bw
