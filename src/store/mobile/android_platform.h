#pragma once

#include "store/mobile/mobile_platform.h"

namespace bw {

// The platform of the Android build. That store makes up the ids, so they are settings of the build.
class AndroidPlatform : public MobilePlatform {
 public:
  AndroidPlatform(AndroidService& service, const MobileStore& store)
      : MobilePlatform("Android", service, store), _service(service) {}

 protected:
  void OnCreate() override;
  void ReportUnlock(std::string_view achievementId) override;

 private:
  AndroidService& _service;
};

}  // namespace bw
