/*
 * Shows a tribute and a row of traits, taken either from a town or from a bare town type. Both
 * ways end in ShowTribute and ShowTraits, so they look alike. Only SetTargetTown stores its
 * source, and Refresh, which also runs when the view is shown, reads that town again.
 */
#include "hud/town_info_view.h"

#include "engine/text/localization.h"
#include "hud/views/loot_view.h"
#include "loot/loot_factory.h"
#include "loot/loot_producer.h"
#include "places/towns/town.h"
#include "places/towns/town_type.h"
#include "ui_kit/theme.h"

namespace bw {
namespace {

constexpr float kSlotSize = 60;

}  // namespace

// Counts each kind in the full list and sorts by count, then by enum value, so equal counts have a
// fixed order. For {A, B, A, C}, with A < B < C, the counts are 2, 1 and 1, which gives B, C, A.
std::vector<EquipmentType> RarestFirst(const std::vector<EquipmentType>& traits) {
  std::vector<EquipmentType> kinds;
  for (const EquipmentType trait : traits) {
    if (std::ranges::count(kinds, trait) == 0) kinds.push_back(trait);
  }
  std::ranges::sort(kinds, {},
                    [&](EquipmentType trait) { return std::pair(std::ranges::count(traits, trait), trait); });
  return kinds;
}

void TownInfoView::OnCreate() {
  SetFlow(InColumn(2));
  Widget& tribute = kit::Row(*this, Sized(kMinWidth, kSlotSize));
  _tributeView = &tribute.Add<LootView>("Tribute Icon", Sized(kSlotSize, kSlotSize));
  _tributeText = &kit::Label(tribute, "", kit::Body(18, TextAlign::Left), Fill());

  _traitsHeading = &kit::Label(*this, "Town traits", kit::Heading(17), Sized(kFill, 26));
  Widget& traits = kit::Row(*this, Sized(kFill, kSlotSize));
  for (LootView*& view : _traitViews) view = &traits.Add<LootView>("Trait", Sized(kSlotSize, kSlotSize));
}

void TownInfoView::SetTargetTown(Town* town) {
  // Setting the same town again does nothing; a town that has changed needs Refresh.
  if (town == _targetTown) return;
  _targetTown = town;
  Refresh();
}

void TownInfoView::Refresh() {
  if (!_targetTown) return;
  ShowTribute(_targetTown->Producer()->GetLoot(), _targetTown->Producer()->SpawnDelay());
  ShowTraits(*_targetTown->GetTownType());
}

void TownInfoView::RefreshFromTownType(const TownType& type) {
  // A type may list several tributes, of which the first is shown; with none, null leads to the
  // "No tribute." text.
  ShowTribute(type.tributes.empty() ? nullptr : type.CreateTribute(type.tributes.front()), type.spawnDelay);
  ShowTraits(type);
}

void TownInfoView::ShowTribute(const LootPtr& tribute, int spawnDelay) {
  _tributeView->SetTargetValue(tribute);
  _tributeText->SetText(tribute ? Localize("Town tribute description", spawnDelay) : Localize("No tribute."));
}

void TownInfoView::ShowTraits(const TownType& type) {
  const std::vector<EquipmentType> kinds = RarestFirst(type.traits);
  _traitsHeading->SetVisible(!kinds.empty());
  // There are four slots, so with five kinds the last one, the most common, is left out.
  for (std::size_t i = 0; i < _traitViews.size(); ++i) {
    _traitViews[i]->SetVisible(i < kinds.size());
    if (i < kinds.size()) _traitViews[i]->SetTargetValue(LootFactory::Create(kinds[i]));
  }
}

}  // namespace bw
