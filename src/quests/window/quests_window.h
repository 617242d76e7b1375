#pragma once

#include <vector>

#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "quests/quest_types.h"

namespace bw {

class QuestPage;
class QuestView;
class SlidingPanel;
class WorldArea;

// The hero's journal: a page of quest tiles for the world and for each of its areas, and the description of
// the tile that is selected. It opens at the hero's area.
class QuestsWindow : public Widget {
 public:
  QuestsWindow() : Widget(Overlay()) {}

  // Starts again with an empty page for the world and for each of its areas.
  void Clear();
  // A null area stands for the world's page.
  void AddQuest(const QuestPtr& quest, const WorldArea* area);

  // An index outside the pages shows the first.
  int CurrentPageIndex() const { return _currentPageIndex; }
  void SetCurrentPageIndex(int index);
  QuestView* SelectedQuestView() const { return _selectedQuestView; }
  void SetSelectedQuestView(QuestView* view);

  SlidingPanel& GetSlidingPanel() const { return *_slidingPanel; }

 protected:
  void OnCreate() override;

 private:
  int _currentPageIndex = -1;
  QuestView* _selectedQuestView = nullptr;
  SlidingPanel* _slidingPanel = nullptr;
};

}  // namespace bw
