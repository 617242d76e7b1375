/*
 * Draws one shop stand with its goods, price tag, highlight and arrow. OnCreate builds the parts
 * once, and SetOffer refills them. The loot kept here is also what the shop screen asks for to
 * learn whether the stand still has an offer, so SetOffer with null marks it as empty.
 */
#include "encounters/shop/shop_loot_view.h"

#include "encounters/selector_arrow.h"
#include "engine/text/format.h"
#include "loot/stat_bonus.h"
#include "ui_kit/theme.h"

namespace bw {
namespace {

constexpr float kHaloWidth = 20;

// Only a stat bonus has an amount to show.
void ShowAmount(Text& text, const LootPtr& loot) {
  const auto bonus = std::dynamic_pointer_cast<StatBonus>(loot);
  text.SetText(bonus ? FormatNumber(bonus->Value()) : "");
  text.SetVisible(bonus != nullptr);
}

}  // namespace

void ShopLootView::SetOffer(LootPtr loot, const LootPtr& price) {
  _loot = std::move(loot);
  _lootIcon->SetSprite(_loot ? _loot->WorldIcon() : nullptr);
  ShowAmount(*_lootText, _loot);
  // The tag needs both goods and a price, so a sold stand shows none.
  _priceTag->SetVisible(_loot && price);
  _priceIcon->SetSprite(price ? price->CalloutIcon() : nullptr);
  ShowAmount(*_priceText, price);
}

void ShopLootView::SetHighlighted(bool highlighted) {
  _highlight->SetVisible(highlighted);
  _selectorArrow->SetVisible(highlighted);
}

void ShopLootView::SetActionTerm(std::string term) { _selectorArrow->SetTerm(std::move(term)); }

void ShopLootView::OnCreate() {
  // The halo is added before the stand and so lies behind it. The negative inset makes it 210 by
  // 310 around a stand of 170 by 270.
  _highlight = &kit::Icon(*this, "shop/stand_highlight", Overlay(Insets::All(-kHaloWidth)));
  kit::Icon(*this, "shop/stand", Overlay());
  _lootIcon = &Add<Image>("Icon", nullptr, At(Anchor::Top, {108, 108}, {0, -44}));
  _lootText = &kit::Label(*_lootIcon, "", kit::Outlined(28), At(Anchor::Bottom, {120, 36}, {0, -8}));

  _priceTag = &kit::Paper(*this, At(Anchor::Bottom, {kFit, 54}, {0, 38}), InRow(2, Insets::Sides(10, 0)));
  _priceIcon = &_priceTag->Add<Image>("PriceIcon", nullptr, Sized(42, 42));
  _priceText = &kit::Label(*_priceTag, "", kit::Body(24), Sized(kFit, kFit));

  // The tip is 135 + 8 = 143 above the middle, just over the stand's top edge.
  _selectorArrow = &Add<SelectorArrow>("SelectorArrow", Vec2{0, kSize.y / 2 + 8});
  // It says "Buy", so it gets clicked.
  _selectorArrow->SetBlocksPointer(true);
  SetHighlighted(false);
}

}  // namespace bw
