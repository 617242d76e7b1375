#pragma once

#include <string>
#include <vector>

#include "engine/ui/widget.h"
#include "quests/quest_types.h"

namespace bw {

class QuestView;
class WorldArea;

// The quest tiles of one area or, without an area, those of the whole world.
class QuestPage : public Widget {
 public:
  static constexpr int kRows = 3;
  static constexpr int kColumns = 3;

  explicit QuestPage(const WorldArea* area);

  const WorldArea* GetWorldArea() const;
  std::string Title() const;
  const Sprite* Icon() const;
  // A view of the land.
  const Sprite* Picture() const;

  // Null when the page is full.
  QuestView* AddQuest(const QuestPtr& quest);

 protected:
  void OnCreate() override;

 private:
  Ref<const WorldArea> _area;
  // The places that have no tile yet, in reading order.
  std::vector<Widget*> _freeSlots;
};

}  // namespace bw
