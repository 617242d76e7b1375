/*
 * Lists the improvements on the left page and shows the details of the one clicked on the right.
 * OnCreate walks the blueprints outward from the empty plot: what a plot builds into starts a row,
 * and the upgrades of that first building follow it. AddListing records each entry in _listings,
 * which TurnTo later goes through to bring pictures and lock numbers up to date. A click runs
 * PopulateInfoUI, which fills the widgets that AddInfoArea made. Lock state is asked of Blueprint
 * each time and not stored here.
 */
#include "hud/building/improvements_page.h"

#include <fmt/format.h>

#include "characters/lifespan_tracker.h"
#include "engine/text/localization.h"
#include "loot/loot_factory.h"
#include "places/improvements/town_improvement.h"
#include "ui_kit/theme.h"
#include "world/nodes/node_factory.h"

namespace bw {
namespace {

constexpr float kEntrySize = 64;

struct CultureLook {
  std::string_view icon;
  std::string_view term;
};

// In the order of TownCulture.
constexpr std::array<CultureLook, kEnumCount<TownCulture>> kCultureLooks{{
    {"icons/culture_family", "Culture/Family"},
    {"icons/culture_combat", "Culture/Combat"},
    {"icons/culture_exploration", "Culture/Exploration"},
    {"icons/culture_money", "Culture/Money"},
    {"icons/culture_fame", "Culture/Fame"},
    {"icons/culture_wisdom", "Culture/Wisdom"},
}};

// The culture's number is the index into the table. A change to the order of TownCulture has to be
// repeated there, since the array's size would still match and the wrong icon would show.
const CultureLook& CultureOf(NodeType type) { return kCultureLooks[ToInt(Blueprint::Of(type).culture)]; }

// A locked type shows the lock in place of its own icon, both in its row and in the large
// portrait.
const Sprite* PictureOf(NodeType type) {
  return Blueprint::Of(type).IsLocked() ? Sprites::Get("icons/lock") : NodeFactory::GetIcon(type);
}

// Reads the life of the type's template, so no such place has to stand in the world. The type must
// have a template with a life.
std::string LifespanOf(NodeType type) {
  const LifespanTracker life(*NodeFactory::GetTemplate(type)->life);
  return life.Immortal() ? Localize("Book/Everlasting") : std::to_string(life.InitialLifeSpan());
}

// A captioned value beside an icon. Returns the icon and the value.
std::pair<Image*, Text*> AddFact(Widget& row, const Sprite* sprite, std::string captionTerm) {
  Image& well = kit::Well(row, Fill(), InRow(4, Insets::All(8)));
  auto& icon = well.Add<Image>("Icon", sprite, Sized(44, 44));
  Widget& words = kit::Column(well, Fill(), 0);
  kit::Label(words, std::move(captionTerm), kit::Heading(15), Sized(kFill, 20));
  return {&icon, &kit::Label(words, "", kit::Body(20), Sized(kFill, 28))};
}

}  // namespace

// Family by family: the first building, then its upgrades. Duplicates are not removed, so a type
// that two families can upgrade to would appear twice here, and so in whatever counts or walks the
// result.
std::vector<NodeType> ImprovementsPage::Improvements() const {
  std::vector<NodeType> types;
  for (const Listing& listing : _listings) types.push_back(listing.type);
  return types;
}

void ImprovementsPage::OnCreate() {
  BookSpread::OnCreate();
  for (const NodeType first : Blueprint::Of(NodeType::BuildLocation).buildsInto) AddFamily(first);
  AddInfoArea();
}

// Goes one step deep: the upgrades of the first building are listed, but not what those build into
// in turn.
void ImprovementsPage::AddFamily(NodeType first) {
  Widget& row = kit::Row(LeftPage(), Sized(kFill, kEntrySize), 4, Anchor::Left);
  kit::Icon(row, CultureOf(first).icon, Sized(34, 34));
  AddListing(row, first, NodeType::BuildLocation);
  // The negative x scale mirrors the arrow, so one sprite serves for the other direction.
  kit::Icon(row, "icons/arrow", Sized(22, 22)).Object().SetScale({-1, 1});
  for (const NodeType upgrade : Blueprint::Of(first).buildsInto) {
    // A building can also turn back into an empty plot. That is tearing it down and not an
    // upgrade, so it gets no entry.
    if (upgrade != NodeType::BuildLocation) AddListing(row, upgrade, first);
  }
}

void ImprovementsPage::AddListing(Widget& row, NodeType type, NodeType builtOn) {
  // The handler copies type and builtOn, because it runs on a later click, when these parameters
  // are long gone.
  Image& portrait = AddEntry(row, "Blueprint " + std::string(EnumName(type)), kEntrySize,
                             [this, type, builtOn] { PopulateInfoUI(type, builtOn); });
  Text& lockText = kit::Label(portrait, "", kit::Outlined(20), At(Anchor::BottomRight, {30, 26}));
  // The number is written once; TurnTo only shows or hides it.
  lockText.SetText(std::to_string(Blueprint::Of(type).requiredGeneration));
  _listings.push_back({type, &portrait, &lockText});
}

// There are two widgets for the name, the ribbon for an unlocked type and a plain label for a
// locked one. PopulateInfoUI shows one of them at a time.
void ImprovementsPage::AddInfoArea() {
  _infoPortrait = &AddPortrait(188);
  _nameText = &kit::Ribbon(RightPage(), "");
  _lockedNameText = &kit::Label(RightPage(), "", kit::Heading(22), Sized(kFill, kit::kRibbonHeight));
  _descriptionText = &kit::Label(RightPage(), "", kit::Body(20), Fill());
  _originText = &kit::Label(RightPage(), "", kit::Heading(17), Sized(kFill, 26));

  Widget& facts = kit::Row(RightPage(), Sized(kFill, 66));
  _lifespanText = AddFact(facts, LootFactory::GetIcon(StatBonusType::Lifespan), "Book/Life Span").second;
  // The culture's icon changes with the entry, so it starts without a sprite and its pointer is
  // kept. The lifespan's icon stays the same, so only its value is kept.
  std::tie(_cultureIcon, _cultureText) = AddFact(facts, nullptr, "Book/Culture");
}

// Locks can open between two visits to the page, so each turn to it checks them again.
void ImprovementsPage::TurnTo() {
  for (const Listing& listing : _listings) {
    listing.portrait->SetSprite(PictureOf(listing.type));
    listing.lockText->SetVisible(Blueprint::Of(listing.type).IsLocked());
  }
  BookSpread::TurnTo();
}

void ImprovementsPage::PopulateInfoUI(NodeType type, NodeType builtOn) {
  const Blueprint blueprint = Blueprint::Of(type);
  const std::string name = NodeFactory::GetName(type);
  _infoPortrait->SetSprite(PictureOf(type));
  // Switches the parent of the text, so that the ribbon around the name goes with it and leaves no
  // empty band above the label.
  _nameText->Object().Parent()->SetActive(!blueprint.IsLocked());
  _lockedNameText->SetVisible(blueprint.IsLocked());
  // A locked type gives away its name and the generation it needs, but not its price, description
  // or lifespan. Origin and culture are set below for both cases.
  if (blueprint.IsLocked()) {
    _lockedNameText->SetText(
        fmt::format("{} | <color=#733110FF>{}</color>", name, Localize("Town Improvement Locked")));
    _descriptionText->SetText(Localize("Town Improvement Locked Message", blueprint.requiredGeneration));
    _lifespanText->SetText("?");
  } else {
    _nameText->SetText(fmt::format("{} | <color=yellow>{} {}</color>", name, FormatNumber(blueprint.price),
                                   Localize("Gold")));
    _descriptionText->SetText(NodeFactory::GetDescription(type));
    _lifespanText->SetText(LifespanOf(type));
  }
  // The first building of a row was listed with BuildLocation as its base and reads as built on a
  // plot. The others were listed with that first building, which is named here.
  _originText->SetText(builtOn == NodeType::BuildLocation
                           ? Localize("Book/Built On Plot")
                           : Localize("Book/Upgrade Of", NodeFactory::GetName(builtOn)));
  _cultureIcon->SetSprite(Sprites::Get(CultureOf(type).icon));
  _cultureText->SetTerm(std::string(CultureOf(type).term));
}

}  // namespace bw
