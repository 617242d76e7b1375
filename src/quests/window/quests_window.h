#pragma once

#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "quests/quest_types.h"

namespace bw {

class QuestDetails;
class QuestPage;
class QuestView;
class SlidingPanel;
class WorldArea;

// The family's journal: a page of quest tiles for the world and for each of its areas, facing the description
// of the tile that is selected. It opens at the hero's area.
class QuestsWindow : public Widget {
 public:
  QuestsWindow() : Widget(Overlay()) {}

  // Starts again with an empty page for the world and for each of its areas.
  void Clear();
  // A null area stands for the world's page.
  void AddQuest(const QuestPtr& quest, const WorldArea* area);

  // An index outside the pages shows the first. Turning the page clears the selection.
  int CurrentPageIndex() const { return _currentPageIndex; }
  void SetCurrentPageIndex(int index);
  QuestView* SelectedQuestView() const { return _selectedQuestView; }
  void SetSelectedQuestView(QuestView* view);

  SlidingPanel& GetSlidingPanel() const { return *_slidingPanel; }

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void BuildPages(Widget& book);
  void BuildButtons(Widget& book);
  void Close();
  // Adds a page for an area that has none.
  int PageIndexOf(const WorldArea* area);
  void TurnPage(int step);
  void OnQuestClicked(QuestView& view);

  std::vector<QuestPage*> _pages;
  int _currentPageIndex = 0;
  QuestView* _selectedQuestView = nullptr;
  Image* _titleIcon = nullptr;
  Text* _titleText = nullptr;
  Widget* _questPageParent = nullptr;
  Text* _pageNumber = nullptr;
  QuestDetails* _details = nullptr;
  Button* _leftPageArrow = nullptr;
  Button* _rightPageArrow = nullptr;
  Button* _closeButton = nullptr;
  SlidingPanel* _slidingPanel = nullptr;
};

}  // namespace bw
