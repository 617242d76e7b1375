/*
 * Runs a visit to a shop, from filling the stands to the hero's walk out. Clicks, the keyless
 * default action and MoveSelection meet in OnItemClicked, which starts Select for a new offer and
 * Buy for the one already selected. Select, Buy and Leave share _choiceRoutine, so a new choice
 * replaces the last. What is on offer is read from the loot in the stand views, so these must be
 * updated before the selection is refreshed.
 */
#include "encounters/shop/shop_event.h"

#include <algorithm>

#include "characters/player.h"
#include "core/audio/sound_effects_controller.h"
#include "core/game_manager.h"
#include "encounters/shop/shop_loot_view.h"
#include "engine/text/localization.h"
#include "hud/views/loot_view.h"
#include "hud/views/stat_view.h"
#include "loot/callouts/callout_host.h"
#include "loot/stat_bonus.h"
#include "ui_kit/theme.h"
#include "ui_kit/toaster.h"

namespace bw {
namespace {

constexpr float kRunSpeed = 16;
constexpr float kBrowseSpeed = 8;
constexpr Vec2 kPlayerWait{-370, Letterbox::kGround};
constexpr float kPanelHeight = 108;

// The stands are 290 apart: the first three are at -200, 90 and 380.
Vec2 FootOfStand(int index) { return {-200 + 290 * index, Letterbox::kGround - 14}; }

// The hero stops left of the stand, at -345 for the first one.
Vec2 BeforeStand(int index) { return {FootOfStand(index).x - 145, Letterbox::kGround}; }

// Why the hero cannot take the offer, if there is a reason.
std::optional<ToastInfo> Objection(const Shop::Offer& offer) {
  const Player& hero = ThePlayer();
  if (!hero.HasLoot(offer.price)) {
    // A price that is no StatBonus has no amount, and the message then gets 0.
    const auto gold = std::dynamic_pointer_cast<StatBonus>(offer.price);
    return ToastInfo{
        .title = Localize("Not Enough Money"),
        .description = Localize("Not Enough Money Message", hero.Money(), gold ? gold->Value() : 0)};
  }
  if (hero.GetAvailableLootIndex(offer.item) < 0) {
    return ToastInfo{.title = Localize("Hands Full"), .description = Localize("Hands Full Message")};
  }
  return std::nullopt;
}

}  // namespace

void ShopEvent::OnItemClicked(int index) {
  // An index without goods is dropped here, kNoSelection included, so callers need not check
  // theirs.
  if (!Interactable() || !IsOnOffer(index)) return;
  SoundEffectsController::PlayRandomFootStepSound();
  Restart(_choiceRoutine, index == _selectedIndex ? Buy(index) : Select(index));
}

void ShopEvent::StartSequence(IActionable* source) {
  EventSequence::StartSequence(source);
  _hostShop = &dynamic_cast<Shop&>(*source);
  _titleText->SetText(_hostShop->GetTypeName());
  for (int i = 0; i < Shop::kMaxOffers; ++i) {
    // Stands beyond the shop's list get an empty offer, which clears what an earlier visit left
    // there and hides them.
    const Shop::Offer offer = i < std::ssize(_hostShop->Offers()) ? _hostShop->Offers()[i] : Shop::Offer{};
    _lootViews[i]->SetOffer(offer.item, offer.price);
    _lootViews[i]->SetVisible(offer.item != nullptr);
    _lootViews[i]->SetActionTerm(IsSelling() ? "Sell Item" : "Buy Item");
  }
  // This follows the loop because the hint depends on the loot now in the views.
  SetSelectedIndex(kNoSelection);
  ThePlayer().ReportPropertyValues();
  RunPlayer(kPlayerStart, kPlayerWait, kRunSpeed);
}

void ShopEvent::OnExitSignClicked() {
  if (!Interactable()) return;
  SoundEffectsController::PlayRandomFootStepSound();
  Restart(_choiceRoutine, Leave());
}

void ShopEvent::OnCreate() {
  EventSequence::OnCreate();
  SetBackgroundSprites(Sprites::Get("backdrops/shop"));
  _titleText = &kit::Ribbon(TopRow(), "", Sized(440, kit::kRibbonHeight));
  AddExitSign();
  BuildStands();
  BuildHeroPanel();
  BuildItemPanel();
  // The source is set last, when the panels with the money and item views exist.
  DataBinding::SetSourceInChildren(Object(), &ThePlayer());
}

void ShopEvent::CleanUp() {
  EventSequence::CleanUp();
  _selectedIndex = kNoSelection;
}

// The nearest offer in that direction. With nothing selected the search goes all the way round.
void ShopEvent::MoveSelection(int step) {
  // After a purchase the index remains but its offer is gone, which counts as nothing selected.
  const bool selected = IsOnOffer(_selectedIndex);
  for (int i = 1; i <= Shop::kMaxOffers; ++i) {
    int index = _selectedIndex + i * step;
    // With steps of one the index is at least -1 - kMaxOffers, so adding twice the count keeps it
    // from being negative before the remainder is taken. A step of 1 from kNoSelection tries 0
    // first.
    if (!selected) index = (index + 2 * Shop::kMaxOffers) % Shop::kMaxOffers;
    // The index found differs from the selected one, so moving selects and does not buy. With a
    // selection there is no wrapping: an index past either end is simply not on offer.
    if (IsOnOffer(index)) return OnItemClicked(index);
  }
}

void ShopEvent::BuildStands() {
  for (int i = 0; i < Shop::kMaxOffers; ++i) {
    _lootViews[i] = &Stage().Props().Add<ShopLootView>(
        "Offer" + std::to_string(i + 1), Letterbox::Standing(FootOfStand(i), ShopLootView::kSize));
    _lootViews[i]->Clicked.Subscribe(this, [this, i] { OnItemClicked(i); });
  }
}

void ShopEvent::BuildHeroPanel() {
  Image& panel = kit::Panel(BottomRow(), Sized(kFit, kPanelHeight), InRow(8, Insets::Sides(22, 0)));
  panel.Add<StatView>("Money", StatBonusType::Money, Sized(170, 64));
  panel.Add<LootView>("Item1", Sized(64, 64), "Item1");
  panel.Add<LootView>("Item2", Sized(64, 64), "Item2");
}

void ShopEvent::BuildItemPanel() {
  Image& panel = kit::Panel(BottomRow(), Sized(860, kPanelHeight), Padded({22, 16, 22, 17}));
  _hintText = &kit::Label(panel, "", kit::Heading(22), Fill());
  _selectedItem = &kit::Row(panel, Fill(), 14);
  _selectedItemIcon = &_selectedItem->Add<Image>("Selected Item Icon", nullptr, Sized(72, 72));
  Widget& words = kit::Column(*_selectedItem, Fill(), 0);
  _selectedItemName = &kit::Label(words, "", kit::Heading(23, TextAlign::Left), Sized(kFill, 28));
  _selectedItemDescription = &kit::Label(words, "", kit::Body(18, TextAlign::Left), Fill());
}

bool ShopEvent::IsSelling() const { return _hostShop->Type() == NodeType::TraderShop; }

bool ShopEvent::IsOnOffer(int index) const {
  return index >= 0 && index < Shop::kMaxOffers && _lootViews[index]->GetLoot();
}

void ShopEvent::SetSelectedIndex(int index) {
  _selectedIndex = index;
  RefreshSelection();
}

void ShopEvent::RefreshSelection() {
  const bool selected = IsOnOffer(_selectedIndex);
  for (int i = 0; i < Shop::kMaxOffers; ++i) _lootViews[i]->SetHighlighted(selected && i == _selectedIndex);
  _selectedItem->SetVisible(selected);
  _hintText->SetText(selected ? "" : Localize(HintTerm()));
  if (!selected) return;

  const Loot& goods = *_lootViews[_selectedIndex]->GetLoot();
  _selectedItemIcon->SetSprite(goods.WorldIcon());
  _selectedItemName->SetText(goods.GetName());
  _selectedItemDescription->SetText(goods.GetDescription());
}

const char* ShopEvent::HintTerm() const {
  // Any goods left ask for browsing. Otherwise the hint depends on whether this is a trader's
  // shop.
  if (std::ranges::any_of(_lootViews, [](const auto* view) { return view->GetLoot() != nullptr; }))
    return "Shop Browse Hint";
  return IsSelling() ? "Shop Nothing To Sell Hint" : "Shop Sold Out Hint";
}

Routine ShopEvent::Select(int index) {
  SetSelectedIndex(index);
  co_await RunPlayer(BeforeStand(index), kBrowseSpeed);
  ThePlayer().SetFacingLeft(false);
}

Routine ShopEvent::Buy(int index) {
  GameManager& game = GameManager::Instance();
  // This is a copy, so the item is still held for the callout after the offer has been marked as
  // sold.
  const Shop::Offer offer = _hostShop->Offers()[index];
  // The second click can come while the hero is still walking, so he is put at the stand at once.
  PlacePlayer(BeforeStand(index));
  if (const auto objection = Objection(offer)) {
    game.GetToaster().Show(*objection);
    co_return;
  }

  // Both click handlers check this flag. Without it, a click could replace this routine after the
  // payment and before the item is handed over.
  SetInteractable(false);
  ThePlayer().RemoveLoot(offer.price);
  ThePlayer().PlayVictory();
  _hostShop->MarkSold(index);
  _lootViews[index]->SetOffer(nullptr, nullptr);
  // The selected stand is empty now, so this hides the description and brings back a hint.
  RefreshSelection();
  co_await game.HudCalloutHost().GiveToPlayer(offer.item);
  SetInteractable(true);
}

Routine ShopEvent::Leave() {
  SetSelectedIndex(kNoSelection);
  co_await RunPlayer(kPlayerStart, kRunSpeed);
  // The hero is out before the sequence ends, because the run is awaited.
  EndSequence();
}

}  // namespace bw
