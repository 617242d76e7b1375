#pragma once

#include "core/game_manager.h"
#include "loot/callouts/callout_host.h"

namespace bw {

// A callout that lasts as long as the routine that holds it, even if that is cut short.
class ScopedCallout {
 public:
  ScopedCallout(CalloutHost& host, const LootPtr& loot) : _callout(&host.Add(loot)) {}
  // Over the HUD.
  explicit ScopedCallout(const LootPtr& loot)
      : ScopedCallout(GameManager::Instance().HudCalloutHost(), loot) {}
  ScopedCallout(const ScopedCallout&) = delete;
  ~ScopedCallout() {
    if (_callout) _callout->Object().Destroy();
  }

  Callout* operator->() const { return _callout; }

 private:
  Ref<Callout> _callout;
};

}  // namespace bw
