/*
 * Shows up to nine quests in a grid that starts as empty slots. OnCreate fills the list of free
 * slots, and AddQuest uses them up from the front, so tiles appear in the order in which quests
 * are added. A page without an area takes its title, icon and picture from the world instead.
 */
#include "quests/window/quest_page.h"

#include "engine/base/log.h"
#include "engine/text/localization.h"
#include "loot/loot_factory.h"
#include "quests/quest.h"
#include "quests/window/quest_view.h"
#include "ui_kit/theme.h"
#include "world/world_area.h"

namespace bw {

QuestPage::QuestPage(const WorldArea* area) : Widget(Fill(), InGrid(kColumns, 9)), _area(area) {}

const WorldArea* QuestPage::GetWorldArea() const { return _area; }

std::string QuestPage::Title() const {
  return Localize(_area ? _area->Object().Name() : "World") + Localize("_Quests");
}

const Sprite* QuestPage::Icon() const {
  return _area ? _area->Skin().icon : LootFactory::GetIcon(EquipmentType::Map1);
}

const Sprite* QuestPage::Picture() const {
  return _area ? _area->Skin().forestBackground : Sprites::Get("quests/world_map");
}

QuestView* QuestPage::AddQuest(const QuestPtr& quest) {
  if (_freeSlots.empty()) return nullptr;
  Widget& slot = *_freeSlots.front();
  _freeSlots.erase(_freeSlots.begin());
  // Removes the empty-slot picture but keeps the slot itself, so the tile takes over its place in
  // the grid.
  slot.Object().DestroyChildren();
  return &slot.Add<QuestView>(fmt::format("Quest {}", quest->Type()), quest);
}

void QuestPage::OnCreate() {
  for (int i = 0; i < kRows * kColumns; ++i) {
    Widget& slot = Add("Slot", Sized(QuestView::kSize.x, QuestView::kSize.y));
    kit::Icon(slot, "quests/empty_slot", Fill());
    _freeSlots.push_back(&slot);
  }
}

}  // namespace bw
