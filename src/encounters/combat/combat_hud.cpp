/*
 * Builds the widgets of the fight screen once and refills them for each fight. The constructor
 * makes both stat panels first, then the rolls and bonus rows that link to them, then the
 * prediction, the banner, the name plates and the attack button. Show binds the widgets to the two
 * characters and predicts the outcome from their strengths. HideChoice removes the button and the
 * prediction, and the banner methods work on one shared text.
 */
#include "encounters/combat/combat_hud.h"

#include "characters/character.h"
#include "encounters/combat/buff_view.h"
#include "encounters/name_plate.h"
#include "encounters/readout.h"
#include "hud/views/loot_view.h"
#include "hud/views/stat_view.h"
#include "loot/loot_factory.h"
#include "ui_kit/fader.h"
#include "ui_kit/scaler.h"
#include "ui_kit/theme.h"
#include "ui_kit/tooltip.h"

namespace bw {
namespace {

// The easy and danger colors serve twice: for the prediction, and for a won or lost fight on the
// banner.
constexpr Color kEasyColor = Color::Hex(0xa5e86c);
constexpr Color kCautionColor = kit::kGold;
constexpr Color kDangerColor = Color::Hex(0xff7a64);
constexpr float kBannerFadeTime = 0.2F;

Widget& AddStats(Widget& topRow) {
  Widget& panel = kit::Panel(topRow, Sized(kFill, 100), InRow(5, Insets::Sides(22, 0)));
  // AddRolls finds this group through the stat panel, so the panel must exist, group included,
  // before AddRolls runs.
  panel.Object().Add<TooltipGroup>();
  for (const StatBonusType stat : {StatBonusType::Strength, StatBonusType::Damage, StatBonusType::Armor}) {
    panel.Add<StatView>(std::string(EnumName(stat)), stat, Sized(104, 52));
  }
  for (const std::string_view slot : kEnumNames<EquipmentSlot>) {
    panel.Add<LootView>(std::string(slot), Sized(52, 52), std::string(slot));
  }
  return panel;
}

// `side` is -1 for the left and 1 for the right.
void AddRolls(FighterHud& hud, Widget& stage, float side) {
  // Multiplying by `side` mirrors the layout: the dial sits at x -230 for the hero and 230 for the
  // enemy, the bonus column at -488 and 488.
  Widget& dial =
      kit::Panel(stage, At(Anchor::Top, {216, 96}, {side * 230, -28}), Padded(Insets::Sides(22, 0)));
  hud.actionCallout = &dial.Add<Readout>("Action", Sized(kFill, 54), kit::Body(38));

  Widget& buffs = kit::Column(stage, At(Anchor::Top, {280, kFit}, {side * 488, -30}), 0);
  hud.strengthBuffs = &buffs.Add<BuffViewHost>("StrengthBuffs", StatBonusType::Strength);
  hud.damageBuffs = &buffs.Add<BuffViewHost>("DamageBuffs", StatBonusType::Damage);
  hud.armorBuffs = &buffs.Add<BuffViewHost>("ArmorBuffs", StatBonusType::Armor);
  // A thing in the stat panel adds its rows to the fighter's big number: its tooltip leaves them in sight.
  auto& group = *hud.stats->Object().Get<TooltipGroup>();
  group.Join(dial);
  group.Join(buffs);
}

}  // namespace

void FighterHud::Show(Character& fighter) const {
  DataBinding::SetSourceInChildren(stats->Object(), &fighter);
  DataBinding::SetSourceInChildren(plate->Object(), &fighter);
  // The report comes after both sources are set, so that the views just bound receive the
  // fighter's present values.
  fighter.ReportPropertyValues();
  // The range matches RollStrength, which also counts a negative strength as zero: 12 reads "0-12"
  // and -3 reads "0-0".
  actionCallout->Show(LootFactory::GetIcon(StatBonusType::Strength),
                      "0-" + std::to_string(std::max(fighter.Strength(), 0)));
  for (BuffViewHost* host : {strengthBuffs, damageBuffs, armorBuffs}) host->CreateBuffViews(fighter);
}

CombatHud::CombatHud(Widget& topRow, Widget& stage, Widget& bottomRow) {
  _player.stats = &AddStats(topRow);
  // The row places its children in the order they are added, so the icon goes in between the two
  // panels.
  kit::Icon(topRow, "icons/fight", Sized(52, 52));
  _enemy.stats = &AddStats(topRow);

  AddRolls(_player, stage, -1);
  AddRolls(_enemy, stage, 1);
  _predictionPanel = &kit::DarkPanel(stage, At(Anchor::Top, {212, 60}, {0, -46}));
  _predictionText = &kit::Label(*_predictionPanel, "", kit::OutlinedTitle(), Fill());
  // AnnounceDraw and ShowBanner fetch the effects attached here and below, so these texts need
  // them from the start.
  _predictionText->Object().Add<Scaler>(ScalerSettings{.pulseDuration = 0.4F});
  _resultsText = &kit::Label(stage, "", kit::OutlinedTitle(72), At(Anchor::Center, {700, 110}, {0, 56}));
  _resultsText->Object().Add<Scaler>(ScalerSettings{.maxScale = 1.25F, .pulseDuration = 0.5F});
  _resultsText->Object().Add<Fader>();

  _player.plate = &bottomRow.Add<NamePlate>("Hero", Fill());
  _attackButton = &kit::PrimaryButton(bottomRow.Add("Middle"), "Attack", Sized(260, 80));
  _enemy.plate = &bottomRow.Add<NamePlate>("Foe", Fill());
}

void CombatHud::Show(Character& player, Character& enemy) {
  _player.Show(player);
  _enemy.Show(enemy);
  // An earlier fight may have hidden the button and left its banner up, so both are reset before
  // the new choice.
  _attackButton->SetVisible(true);
  HideBanner();
  switch (Predict(player.Strength(), enemy.Strength())) {
    case Prediction::Easy: return ShowPrediction("Combat/Easy", kEasyColor);
    case Prediction::Caution: return ShowPrediction("Combat/Caution", kCautionColor);
    case Prediction::Danger: return ShowPrediction("Combat/Danger", kDangerColor);
  }
}

void CombatHud::HideChoice() {
  _attackButton->SetVisible(false);
  _predictionPanel->SetVisible(false);
}

void CombatHud::AnnounceDraw() {
  // A draw borrows the prediction panel, which ShowPrediction makes visible again after
  // HideChoice.
  ShowPrediction("Combat/Draw", kit::kCream);
  _predictionText->Object().Get<Scaler>()->Pulse();
}

void CombatHud::ShowBanner(bool playerWon, bool critical) {
  // The critical text replaces either outcome word, so on a critical hit only the color tells who
  // won.
  _resultsText->SetTerm(critical ? "CRITICAL" : playerWon ? "VICTORY!" : "DEFEAT");
  _resultsText->SetTextColor(playerWon ? kEasyColor : kDangerColor);
  _resultsText->Object().Get<Fader>()->Fade(FadeDirection::In, kBannerFadeTime);
  _resultsText->Object().Get<Scaler>()->Pulse();
}

void CombatHud::FadeBanner() {
  _resultsText->Object().Get<Fader>()->Fade(FadeDirection::Out, kBannerFadeTime);
}

// Takes effect at once, where FadeBanner needs kBannerFadeTime.
void CombatHud::HideBanner() { _resultsText->SetVisible(false); }

void CombatHud::ShowPrediction(std::string term, Color color) {
  _predictionPanel->SetVisible(true);
  _predictionText->SetTerm(std::move(term));
  _predictionText->SetTextColor(color);
}

}  // namespace bw
