/*
 * Puts together the blueprint book and switches between its two pages by showing one and hiding
 * the other. The buttons of the HUD come in through OpenWindow and the tabs through their click
 * handlers, and both end in TurnTo. The improvements page also serves as the list of improvements:
 * TurnTo counts it for the title, and ReportNewTechnologies searches it for what to announce. The
 * sliding panel alone decides whether the book is open.
 */
#include "hud/building/tech_tree_window.h"

#include "core/audio/sound_effects_controller.h"
#include "core/game_manager.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "hud/building/improvements_page.h"
#include "hud/building/town_blueprints_page.h"
#include "places/improvements/town_improvement.h"
#include "ui_kit/sliding_panel.h"
#include "ui_kit/theme.h"
#include "ui_kit/toaster.h"
#include "ui_kit/window_shade.h"
#include "world/nodes/node_factory.h"

namespace bw {
namespace {

constexpr Vec2 kBookSize{1000, 600};
constexpr float kBookDrop = 26;
// The tabs stick out on the left, where no toast covers them.
constexpr Vec2 kTabSize{150, 108};
constexpr float kTabTuck = 24;
constexpr Color kIdleTabColor{0.72F, 0.68F, 0.62F};
constexpr float kIdleTabScale = 0.95F;

// Both ends are included: generation 1 and those after 10 bring no news.
constexpr int kFirstNewsGeneration = 2;
constexpr int kLastNewsGeneration = 10;

}  // namespace

void TechTreeWindow::OnCreate() {
  Add<WindowShade>("Shade").Clicked.Subscribe(this, &TechTreeWindow::CloseWindow);

  Widget& desk = Add("Desk", At(Anchor::Center, kBookSize, {0, -kBookDrop}));
  // The x offset is 24 - 150 = -126, so 126 units of a tab stand out to the left of the desk and
  // the last 24 reach under the book.
  Widget& tabs = kit::Column(desk, At(Anchor::TopLeft, {kFit, kFit}, {kTabTuck - kTabSize.x, -90}));
  AddTab(tabs, kImprovementsPage, "Book/Improvements", "places/farm");
  AddTab(tabs, kTownsPage, "Book/Towns", "towns/town");

  Image& book = kit::Icon(desk, "ui/book", Fill());
  // Without this a click on the paper could fall through to the shade, which closes the window.
  book.SetBlocksPointer(true);
  _titleText = &kit::Label(book, "", kit::Heading(26),
                           At(Anchor::TopLeft, {320, BookSpread::kTitleHeight}, {104, -36}));
  _improvements = &book.Add<ImprovementsPage>("Improvements");
  // The order must match kImprovementsPage and kTownsPage, since the same index picks the page and
  // its tab.
  _pages = {_improvements, &book.Add<TownBlueprintsPage>("TownBlueprints")};
  kit::IconButton(desk, "icons/close", At(Anchor::TopRight, {60, 60}, {22, 14}))
      .Clicked.Subscribe(this, &TechTreeWindow::CloseWindow);

  _slidingPanel = &Object().Add<SlidingPanel>(SlideDirection::Down);
}

void TechTreeWindow::AddTab(Widget& row, int pageIndex, std::string term, std::string_view icon) {
  auto& tab = row.Add<Button>(term, Sprites::Get("ui/paper"), Sized(kTabSize.x, kTabSize.y));
  // The inset of 24 + 2 = 26 keeps the icon and the label off the strip that the book covers.
  tab.Face().SetFlow(InColumn(0, {8, 8, kTabTuck + 2, 8}));
  kit::Icon(tab.Face(), icon, Sized(64, 64));
  // The term is moved only here, at its last use; the button above still needed it as its name.
  kit::Label(tab.Face(), std::move(term), kit::Body(16), Fill());
  tab.Clicked.Subscribe(this, [this, pageIndex] { TurnTo(pageIndex); });
  _tabs[pageIndex] = &tab;
}

// The page is turned in either case, so a call that closes the book also plays its sound.
void TechTreeWindow::OpenWindow(int pageIndex) {
  _slidingPanel->ToggleOpen();
  TurnTo(pageIndex);
}

void TechTreeWindow::CloseWindow() { _slidingPanel->SetOpen(false); }

// An index other than 0 or 1 would leave both pages hidden.
void TechTreeWindow::TurnTo(int pageIndex) {
  for (int i = 0; i < std::ssize(_pages); ++i) {
    const bool shown = i == pageIndex;
    _pages[i]->SetVisible(shown);
    _tabs[i]->Face().SetColor(shown ? kWhite : kIdleTabColor);
    _tabs[i]->Object().SetScale(shown ? 1 : kIdleTabScale);
    // The page is made visible before it is told to bring itself up to date.
    if (shown) _pages[i]->TurnTo();
  }
  const auto count = std::ssize(_improvements->Improvements());
  _titleText->SetText(Localize("Town Blueprints  0  of  1  Discovered", count, count));
  SoundEffectsController::Play(SoundType::Book);
}

// Keeps no record of what was shown, so a second call in the same generation repeats the toasts.
void TechTreeWindow::ReportNewTechnologies() {
  const int generation = GameManager::Instance().CurrentGeneration();
  if (generation < kFirstNewsGeneration || generation > kLastNewsGeneration) return;
  for (const NodeType type : _improvements->Improvements()) {
    // Only an exact match counts: in generation 4 an improvement that needs 4 is announced, while
    // one that needs 3 had its turn before.
    if (Blueprint::Of(type).requiredGeneration != generation) continue;
    const std::string name = NodeFactory::GetName(type);
    GameManager::Instance().GetToaster().Show(
        {.title = name,
         .description = Localize("SpecialEvent Tech Discovered Message", name),
         .icon = NodeFactory::GetIcon(type)});
  }
}

}  // namespace bw
