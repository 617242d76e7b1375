/*
 * Shows the town types in a grid on the left page and, on a click, the recipe of one on the right.
 * OnCreate builds the grid once and then the empty widgets of the recipe. PopulateInfoUI refills
 * those widgets for each town and makes the row of building icons anew, since its length differs
 * from town to town.
 */
#include "hud/building/town_blueprints_page.h"

#include "hud/town_info_view.h"
#include "places/towns/town_type.h"
#include "ui_kit/theme.h"
#include "ui_kit/tooltip.h"
#include "world/nodes/node_factory.h"

namespace bw {
namespace {

constexpr int kColumns = 5;
constexpr float kTownEntrySize = 74;
constexpr float kBuildingSize = 64;

}  // namespace

void TownBlueprintsPage::OnCreate() {
  BookSpread::OnCreate();
  Widget& grid = LeftPage().Add("Towns", Sized(kFit, kFit), InGrid(kColumns, 5));
  for (const TownType& type : TownType::All()) {
    // Nobody sets out to build these two.
    if (type.name == kSlumType || type.name == kDoomTowerType) continue;
    // The handler keeps a reference to the type and not a copy, so the list behind TownType::All()
    // must outlive this page.
    AddEntry(grid, "Blueprint " + type.name, kTownEntrySize, [this, &type] {
      PopulateInfoUI(type);
    }).SetSprite(type.sprite);
  }
  kit::Label(LeftPage(), "Book/Towns Hint", kit::Heading(16), Sized(340, 44));
  AddInfoArea();
}

void TownBlueprintsPage::AddInfoArea() {
  _comboPortrait = &AddPortrait(156);
  _nameText = &kit::Ribbon(RightPage(), "");
  Widget& recipe = kit::Column(RightPage(), Fill(), 2);
  _buildingSetRow = &kit::Row(recipe, Sized(kFill, kBuildingSize), 6);
  _conditionText = &kit::Label(recipe, "", kit::Body(18), Fill());
  _townInfoView = &RightPage().Add<TownInfoView>("CraftingInfoFooter");
  // At the foot of the page, under the recipe: its tooltips have the margin below to themselves.
  _townInfoView->Object().Add<TooltipGroup>(/*belowFirst=*/true);
}

void TownBlueprintsPage::PopulateInfoUI(const TownType& type) {
  _comboPortrait->SetSprite(type.EventSprite());
  _nameText->SetText(type.GetName());
  _conditionText->SetText(type.GetRequirements());
  _townInfoView->RefreshFromTownType(type);

  // The icons of the town shown before have to go first, or the new ones would line up behind
  // them.
  _buildingSetRow->Object().DestroyChildren();
  // A town that needs no set of buildings hides the row, and its condition text alone makes up the
  // recipe.
  _buildingSetRow->SetVisible(!type.craftingSet.empty());
  for (const NodeType building : type.craftingSet) {
    auto& icon = _buildingSetRow->Add<Image>("Building", NodeFactory::GetIcon(building),
                                             Sized(kBuildingSize, kBuildingSize));
    icon.Object().Add<Tooltip>().SetText(NodeFactory::GetName(building));
  }
}

}  // namespace bw
