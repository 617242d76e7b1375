#pragma once

#include <array>

#include "engine/ui/text.h"
#include "loot/loot_types.h"

namespace bw {

class LootView;
class Town;
struct TownType;

// What a town or a town type has to offer: its tribute above its traits. For parchment, and at least
// kMinWidth wide.
class TownInfoView : public Widget {
 public:
  static constexpr float kMinWidth = 280;
  static constexpr float kHeight = 150;

  explicit TownInfoView(Frame frame = Sized(kFill, kHeight)) : Widget(frame) {}

  void SetTargetTown(Town* town);
  // Shows the target town as it is now.
  void Refresh();
  // Shows a type in place of a town.
  void RefreshFromTownType(const TownType& type);

 protected:
  void OnCreate() override;
  void OnShow() override { Refresh(); }

 private:
  void ShowTribute(const LootPtr& tribute, int spawnDelay);
  void ShowTraits(const TownType& type);

  Ref<Town> _targetTown;
  LootView* _tributeView = nullptr;
  Text* _tributeText = nullptr;
  Text* _traitsHeading = nullptr;
  std::array<LootView*, 4> _traitViews{};
};

// Each kind of trait once, the rarest first.
std::vector<EquipmentType> RarestFirst(const std::vector<EquipmentType>& traits);

}  // namespace bw
