/*
 * Fills the panel about the selected mate. OnCreate builds the heading, portrait, life bar, traits
 * and fame readout once, and SetTargetMate then points them at another mate. The title and the
 * fame are written directly, while the views below this object receive their values through data
 * binding.
 */
#include "encounters/town/mate_info_view.h"

#include "characters/character.h"
#include "encounters/readout.h"
#include "engine/text/format.h"
#include "hud/sidebar/character_preview.h"
#include "hud/views/gender_view.h"
#include "hud/views/life_bar.h"
#include "hud/views/loot_view.h"
#include "loot/loot_factory.h"
#include "ui_kit/theme.h"

namespace bw {
namespace {

// From this difficulty on a mate's rank is written in another colour.
constexpr int kDistinguished = 3;

}  // namespace

void MateInfoView::SetTargetMate(Character& mate) {
  // The name is escaped so that characters in it are not read as markup, like the colour tag
  // beside it. A difficulty of 2 is written in yellow, 3 in cyan.
  _titleText->SetText(Format("{0} | <color={1}>{2}</color>", EscapeMarkup(mate.Name()),
                             mate.MateDifficulty() < kDistinguished ? "yellow" : "cyan",
                             mate.MateDifficultyLevelName()));
  _matingBonus->SetVisible(mate.MatingBonusAmount() > 0);
  _matingBonus->Show(LootFactory::GetIcon(StatBonusType::Fame), "+" + FormatNumber(mate.MatingBonusAmount()));
  DataBinding::SetSourceInChildren(Object(), &mate);
  // Comes after the binding, so that the newly bound views get the mate's present values without
  // waiting for a change.
  mate.ReportPropertyValues();
  _characterPreview->SetTargetCharacter(&mate);
}

void MateInfoView::OnCreate() {
  Widget& heading = kit::DarkPanel(*this, Sized(kFill, 40), Padded(Insets::Sides(10, 2)));
  _titleText = &kit::Label(heading, "", kit::Outlined(21), Fill());

  Widget& body = kit::Row(*this, Fill());
  Widget& portrait = kit::Icon(body, "ui/portrait_back", Sized(104, 104));
  _characterPreview = &portrait.Add<CharacterPreview>("Preview", Fill(), 116.F);
  portrait.Add<GenderView>("Gender", At(Anchor::BottomLeft, {32, 32}));

  Widget& facts = kit::Column(body, Fill(), 6);
  facts.Add<LifeBar>("Life", Sized(kFill, 42));
  Widget& gifts = kit::Row(facts, Sized(kFill, 54), 6, Anchor::Left);
  for (const char* slot : {"Trait1", "Trait2"}) gifts.Add<LootView>(slot, Sized(54, 54), slot);
  _matingBonus = &gifts.Add<Readout>("MatingBonus", Sized(kFill, 30), kit::Body(20, TextAlign::Left));
}

}  // namespace bw
