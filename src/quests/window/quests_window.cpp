/*
 * Runs the quest journal: a page of tiles on the left, the details of the selected one on the
 * right. Clear builds a page for the world and one for each area, AddQuest puts tiles on them, and
 * OnShow opens the page of the player's area. Page turns and clicks pass through
 * SetCurrentPageIndex and SetSelectedQuestView, which keep the tiles, arrows, page number and
 * details in step. Clear has to run before the window can show a page.
 */
#include "quests/window/quests_window.h"

#include "core/audio/sound_effects_controller.h"
#include "core/game_manager.h"
#include "engine/text/format.h"
#include "engine/ui/interface.h"
#include "quests/quest.h"
#include "quests/window/quest_details.h"
#include "quests/window/quest_page.h"
#include "quests/window/quest_view.h"
#include "ui_kit/sliding_panel.h"
#include "ui_kit/theme.h"
#include "ui_kit/window_shade.h"
#include "world/world_base.h"

namespace bw {
namespace {

constexpr Vec2 kBookSize{1100, 660};
// With its middle 260 from the spine, a page 440 wide reaches from 40 to 480, within the book's
// half width of 550.
constexpr Vec2 kPageSize{440, 556};
// From the spine to the middle of a page.
constexpr float kPageOffset = 260;
constexpr Vec2 kArrowSize{64, 84};

}  // namespace

void QuestsWindow::Clear() {
  // The selected tile is destroyed with its page, so the pointer is dropped first.
  _selectedQuestView = nullptr;
  _questPageParent->Object().DestroyChildren();
  _pages.clear();
  // On the empty list this makes the world's page number 0; the areas follow in the world's order.
  PageIndexOf(nullptr);
  for (const WorldArea* area : GameManager::Instance().GetWorld().WorldAreas()) PageIndexOf(area);
  _currentPageIndex = 0;
}

void QuestsWindow::AddQuest(const QuestPtr& quest, const WorldArea* area) {
  const int page = PageIndexOf(area);
  // A full page returns null, and the quest then has no tile to click.
  if (QuestView* view = _pages[page]->AddQuest(quest)) {
    view->Clicked.Subscribe(this, [this, view] { OnQuestClicked(*view); });
  }
}

void QuestsWindow::SetCurrentPageIndex(int index) {
  const int count = static_cast<int>(_pages.size());
  if (count == 0) return;
  _pages[_currentPageIndex]->SetVisible(false);
  // Any index outside the list leads to the world's page.
  _currentPageIndex = index >= 0 && index < count ? index : 0;

  QuestPage& page = *_pages[_currentPageIndex];
  page.SetVisible(true);
  _titleIcon->SetSprite(page.Icon());
  _titleText->SetText(page.Title());
  _pageNumber->SetText(Format("{0} / {1}", _currentPageIndex + 1, count));
  // The arrows vanish at the ends. With five pages, index 0 shows "1 / 5" and only the right
  // arrow, index 4 shows "5 / 5" and only the left one.
  _leftPageArrow->SetVisible(_currentPageIndex > 0);
  _rightPageArrow->SetVisible(_currentPageIndex < count - 1);
  // A selection does not outlast its page. This call also gives the details the new page's
  // picture, so it must follow the change of index.
  SetSelectedQuestView(nullptr);
  // Whatever had the focus may have gone with the old page.
  if (!Interface::Focused()) _closeButton->Focus();
}

void QuestsWindow::SetSelectedQuestView(QuestView* view) {
  // The old tile loses its highlight before the new one gains it, so selecting the same tile again
  // leaves it highlighted.
  if (_selectedQuestView) _selectedQuestView->SetSelected(false);
  _selectedQuestView = view;
  if (view) view->SetSelected(true);
  _details->Show(*_pages[_currentPageIndex], view ? &view->GetQuest() : nullptr);
}

void QuestsWindow::OnCreate() {
  Add<WindowShade>("Shade").Clicked.Subscribe(this, &QuestsWindow::Close);
  Image& book = kit::Icon(*this, "quests/journal", At(Anchor::Center, kBookSize));
  // Keeps clicks on the book from reaching the shade behind it, which would close the window.
  book.SetBlocksPointer(true);
  BuildPages(book);
  BuildButtons(book);
  _slidingPanel = &Object().Add<SlidingPanel>(SlideDirection::Down);
}

void QuestsWindow::OnShow() {
  if (_pages.empty()) return;
  _closeButton->Focus();
  // Opening the window this way also clears the selection left from the last visit.
  SetCurrentPageIndex(PageIndexOf(GameManager::Instance().PlayerHostWorldArea()));
}

void QuestsWindow::BuildPages(Widget& book) {
  Widget& left = kit::Column(book, At(Anchor::Center, kPageSize, {-kPageOffset, 14}), 4);
  Widget& heading = kit::Row(left, Sized(kFill, 58), 2);
  _titleIcon = &heading.Add<Image>("TitleIcon", nullptr, Sized(58, 58));
  _titleText = &kit::Ribbon(heading, "");
  _questPageParent = &left.Add("QuestPages");

  Widget& right = book.Add("RightPage", At(Anchor::Center, kPageSize - Vec2{16, 32}, {kPageOffset, 10}));
  _details = &right.Add<QuestDetails>("Details");
  _pageNumber = &kit::Label(right, "", kit::Heading(18, TextAlign::Right), At(Anchor::BottomRight, {80, 36}));
}

void QuestsWindow::BuildButtons(Widget& book) {
  _leftPageArrow = &kit::IconButton(book, "icons/arrow", At(Anchor::Left, kArrowSize, {-48, 0}));
  _leftPageArrow->Object().SetName("Previous Page");
  _leftPageArrow->Clicked.Subscribe(this, [this] { TurnPage(-1); });

  _rightPageArrow = &kit::IconButton(book, "icons/arrow", At(Anchor::Right, kArrowSize, {48, 0}));
  _rightPageArrow->Object().SetName("Next Page");
  // The same arrow picture serves both sides; a negative x scale mirrors it.
  _rightPageArrow->Object().SetScale({-1, 1});
  _rightPageArrow->Clicked.Subscribe(this, [this] { TurnPage(1); });

  _closeButton = &kit::IconButton(book, "icons/close", At(Anchor::TopRight, {64, 64}, {48, 0}));
  _closeButton->Object().SetName("Close Quests");
  _closeButton->Clicked.Subscribe(this, &QuestsWindow::Close);
}

void QuestsWindow::Close() {
  SoundEffectsController::UIButtonClicked();
  _slidingPanel->SetOpen(false);
}

int QuestsWindow::PageIndexOf(const WorldArea* area) {
  // When no page matches, the distance equals the size of the list, which is just the index that
  // the page added below receives. The result is therefore right in both cases.
  const auto index = std::ranges::find(_pages, area, &QuestPage::GetWorldArea) - _pages.begin();
  if (index == std::ssize(_pages)) {
    _pages.push_back(&_questPageParent->Add<QuestPage>("Page", area));
    // A new page stays hidden until SetCurrentPageIndex turns to it, otherwise it would cover the
    // page in view.
    _pages.back()->SetVisible(false);
  }
  return static_cast<int>(index);
}

void QuestsWindow::TurnPage(int step) {
  SetCurrentPageIndex(_currentPageIndex + step);
  SoundEffectsController::Play(SoundType::Book);
}

void QuestsWindow::OnQuestClicked(QuestView& view) {
  // Clearing the flag raises NewInfoChanged, which takes the pip off the tile and lets the manager
  // update its own.
  view.GetQuest().SetNewInfo(false);
  SoundEffectsController::Play(SoundType::Book);
  // Clicking the selected tile again deselects it and brings back the prompt.
  SetSelectedQuestView(&view == _selectedQuestView ? nullptr : &view);
}

}  // namespace bw
