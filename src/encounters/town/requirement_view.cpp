/*
 * Shows whether the hero meets a mate's wish: what the hero has on one side, what the mate asks on
 * the other, and a verdict between them. Show can be called again for another mate, as it rewrites
 * both sides and the verdict.
 */
#include "encounters/town/requirement_view.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "encounters/readout.h"
#include "engine/text/localization.h"
#include "loot/stat_bonus.h"
#include "ui_kit/theme.h"
#include "world/nodes/node_factory.h"

namespace bw {

RequirementView::RequirementView(Frame frame)
    : Image(Sprites::Get("ui/panel"), frame, InRow(4, {24, 16, 24, 19})) {}

void RequirementView::Show(const Character& mate, bool hasMonument) {
  const Player& player = ThePlayer();
  const LootPtr requirement = mate.GetMateRequirement(&player);
  const bool met = player.HasLoot(requirement);
  // The requirement is used even where a monument settles the matter, so it may not be null.
  const Sprite* icon = requirement->CalloutIcon();
  const bool willing = met || hasMonument;
  _verdict->SetSprite(Sprites::Get(willing ? "icons/check" : "icons/close"));
  _verdict->SetColor(willing ? kWhite : kit::kBrick);

  // A monument replaces both sides: its icon stands for the hero, and the mate asks for nothing.
  if (hasMonument) {
    _playerStatCallout->Show(NodeFactory::GetIcon(NodeType::Monument), "");
    _mateReqCallout->Show(nullptr, Localize("Mate Nothing"));
  } else if (const auto bonus = std::dynamic_pointer_cast<StatBonus>(requirement)) {
    // Both sides show numbers of the same stat, so they can be compared.
    _playerStatCallout->Show(icon, FormatNumber(player.GetStat(bonus->Type())));
    _mateReqCallout->Show(icon, FormatNumber(bonus->Value()));
  } else {
    // For a thing rather than a number, the hero's side shows its icon if the hero has it, or else
    // the word for nothing.
    _playerStatCallout->Show(met ? icon : nullptr, met ? "" : Localize("Mate Nothing"));
    _mateReqCallout->Show(icon, requirement->GetName());
  }
}

void RequirementView::OnCreate() {
  _playerStatCallout = &AddSide("Mate You Have");
  _verdict = &Add<Image>("Verdict", nullptr, Sized(44, 44));
  _mateReqCallout = &AddSide("Mate Requires");
}

Readout& RequirementView::AddSide(std::string term) {
  Widget& side = kit::Column(*this, Fill(), 0);
  kit::Label(side, std::move(term), kit::Heading(20), Fill());
  auto& amount = side.Add<Readout>("Amount", Sized(kFit, 44), kit::Body(28));
  amount.SetMaxTextWidth(160);
  return amount;
}

}  // namespace bw
