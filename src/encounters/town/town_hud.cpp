/*
 * Builds every widget of a town visit once, in the constructor, and from then on only fills, shows
 * and hides them. Show prepares the rows for a town and ends in Select without a mate, and each
 * later Select swaps the card and the bottom row between town and mate. At a wedding
 * ShowFameResults fills and uncovers the summing-up, and RevealFameResults then trades the two
 * rows for it by degrees. The rows stay folded after HideFameResults, so the next Show has to
 * unfold them.
 */
#include "encounters/town/town_hud.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "encounters/name_plate.h"
#include "encounters/town/mate_info_view.h"
#include "encounters/town/requirement_view.h"
#include "engine/text/localization.h"
#include "hud/fame_panel.h"
#include "hud/town_info_view.h"
#include "places/towns/town.h"
#include "ui_kit/scaler.h"
#include "ui_kit/theme.h"
#include "ui_kit/tooltip.h"

namespace bw {

TownHud::TownHud(Widget& topRow, Widget& stage, Widget& bottomRow) : _topRow(topRow), _bottomRow(bottomRow) {
  _card = &kit::Panel(topRow, At(Anchor::TopLeft, {400, 200}, {12, -8}), Padded(Insets::All(22)));
  _mateInfoView = &_card->Add<MateInfoView>("MateInfo");
  _townInfoView = &_card->Add<TownInfoView>("TownInfo");
  _card->Object().Add<TooltipGroup>();
  _titleText = &kit::Ribbon(topRow, "", At(Anchor::Right, {760, 0}, {-54, -4}));

  _plate = &bottomRow.Add<NamePlate>("Hero", Sized(400, kFill));
  Widget& middle = bottomRow.Add("Middle");
  _requirementView = &middle.Add<RequirementView>("Requirement", Fill());
  _hint = &kit::Panel(middle, Fill(), Padded(Insets::Sides(30, 16)));
  _hintText = &kit::Label(*_hint, "", kit::Body(), Fill());
  _proposeButton = &kit::PrimaryButton(bottomRow.Add("Right", Sized(290, kFill)), "Propose", Sized(260, 80));

  BuildFameResults(stage);
}

void TownHud::Show(Town& town) {
  DataBinding::SetSourceInChildren(_plate->Object(), &ThePlayer());
  ThePlayer().ReportPropertyValues();
  // A wedding leaves progress at 1, with both rows hidden and scaled to no height. Progress 0
  // brings them back to full height, and the panel, now fully transparent, is then switched off as
  // well.
  RevealFameResults(0);
  HideFameResults();
  _titleText->SetText(Format("{0} [{1} {2}]", town.GetName(), Localize("Level"), town.Level()));
  _townInfoView->SetTargetTown(&town);
  _hintText->SetTerm(town.Mates().empty() ? "Town No Mates" : "Town Mates Hint");
  Select(town, nullptr);
}

// Without a mate the mate's views are only hidden and keep their old contents; with one they are
// refilled on each call. The card is switched on first because HideChoice may have hidden it.
void TownHud::Select(const Town& town, Character* mate) {
  _card->SetVisible(true);
  _townInfoView->SetVisible(mate == nullptr);
  _hint->SetVisible(mate == nullptr);
  for (Widget* view : std::initializer_list<Widget*>{_mateInfoView, _requirementView, _proposeButton}) {
    view->SetVisible(mate != nullptr);
  }
  if (!mate) return;
  _mateInfoView->SetTargetMate(*mate);
  _requirementView->Show(*mate, town.HasMonument());
}

void TownHud::HideChoice() {
  _card->SetVisible(false);
  _proposeButton->SetVisible(false);
}

void TownHud::ShowFameResults(const Character& hero) {
  _fameResultsTitle->SetText(Localize("Fame Results Title", EscapeMarkup(hero.Name())));
  _fameResultsIcon->SetSprite(FameSprite(hero.Fame()));
  _fameResultsText->SetText(FormatNumber(hero.Fame()) + Localize("_Fame!"));
  _fameResultsUI->SetVisible(true);
}

// Sets only the tint of the results, so ShowFameResults must have made the panel visible before.
// At progress 0.25 the panel has alpha 0.25 and the rows keep 0.75 of their height; at 1 the rows
// are hidden altogether.
void TownHud::RevealFameResults(float progress) {
  _fameResultsUI->Object().SetTint(kWhite.WithAlpha(progress));
  for (Widget* row : {&_topRow, &_bottomRow}) {
    row->Object().SetScale({1, 1 - progress});
    row->SetVisible(progress < 1);
  }
}

void TownHud::PulseFameResults() {
  for (Scaler* scaler : _fameResultsUI->Object().GetAllInChildren<Scaler>()) scaler->Pulse();
}

void TownHud::HideFameResults() { _fameResultsUI->SetVisible(false); }

// Nothing here hides the finished panel; Show does that at the start of a visit.
void TownHud::BuildFameResults(Widget& stage) {
  _fameResultsUI =
      &kit::Panel(stage, At(Anchor::Center, {520, 290}, {-190, 10}), InColumn(0, {30, 46, 30, 26}));
  _fameResultsUI->Object().Add<Scaler>(ScalerSettings{.maxScale = 1.06F, .pulseDuration = 0.6F});
  _fameResultsTitle = &kit::Ribbon(*_fameResultsUI, "", At(Anchor::Top, {470, 0}, {0, 22}));
  _fameResultsIcon = &_fameResultsUI->Add<Image>("FameIcon");
  _fameResultsIcon->Object().Add<Scaler>(ScalerSettings{.pulseDuration = 0.8F});
  _fameResultsText = &kit::Label(*_fameResultsUI, "", kit::Heading(46), Sized(kFill, 72));
}

}  // namespace bw
