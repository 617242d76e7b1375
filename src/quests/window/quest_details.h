#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bw {

class Quest;
class QuestPage;
class RewardView;

// The right-hand page of the quests window: a view of the land, and all that is known of the selected quest.
class QuestDetails : public Widget {
 public:
  QuestDetails() : Widget(Fill(), InColumn(2)) {}

  // Without a quest it asks the player to pick one.
  void Show(const QuestPage& page, const Quest* quest);
  const std::string& Description() const { return _description->GetText(); }

 protected:
  void OnCreate() override;

 private:
  Image* _picture = nullptr;
  Image* _medallion = nullptr;
  Image* _icon = nullptr;
  Text* _title = nullptr;
  Text* _description = nullptr;
  RewardView* _reward = nullptr;
};

}  // namespace bw
