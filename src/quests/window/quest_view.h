#pragma once

#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "quests/quest_types.h"

namespace bw {

// The picture of a quest: its icon, or a question mark while it is unknown.
const Sprite* PictureOf(const Quest& quest);
// Its name, or a placeholder while it is unknown.
std::string TitleOf(const Quest& quest);

// A star with the fame that a quest pays, or the word that it is complete.
class RewardView : public Widget {
 public:
  explicit RewardView(float height) : Widget(Sized(kFill, height), InRow(4)) {}

  // An unknown quest keeps its reward secret, and null has none.
  void Show(const Quest* quest);

 protected:
  void OnCreate() override;

 private:
  Image* _star = nullptr;
  Text* _reward = nullptr;
};

// One quest's tile on a page of the quests window.
class QuestView : public Button {
 public:
  static constexpr Vec2 kSize{138, 152};

  explicit QuestView(QuestPtr quest) : Button(nullptr, Sized(kSize.x, kSize.y)), _quest(std::move(quest)) {}

  Quest& GetQuest() const { return *_quest; }
  void SetSelected(bool selected) { _circleHighlight->SetVisible(selected); }

 protected:
  void OnCreate() override;
  void OnShow() override { Refresh(); }

 private:
  void Refresh();

  QuestPtr _quest;
  Image* _circleHighlight = nullptr;
  Image* _icon = nullptr;
  Text* _title = nullptr;
  RewardView* _reward = nullptr;
  Image* _checkmark = nullptr;
  Image* _pip = nullptr;
};

}  // namespace bw
