/*
 * Lists the quests, follows their events and pays for the completed ones. AddQuest subscribes to a
 * quest and files it in the window; from then on a discovery shows a toast, news updates the pip,
 * and a completion enters a queue that PayRewards empties during a turn action. Saving runs in two
 * passes, objects first and connections second. The second pass walks the list in its order, so on
 * loading the list must already be rebuilt.
 */
#include "quests/quest_manager.h"

#include "characters/player.h"
#include "core/audio/sound_effects_controller.h"
#include "core/game_manager.h"
#include "engine/base/log.h"
#include "engine/storage/binary.h"
#include "engine/text/localization.h"
#include "hud/fame_panel.h"
#include "loot/callouts/callout_host.h"
#include "loot/loot_factory.h"
#include "quests/quest_factory.h"
#include "quests/window/quests_window.h"
#include "ui_kit/toaster.h"
#include "world/world_base.h"

namespace bw {
namespace {

// From the toast to the fame taking flight.
constexpr float kCheerTime = 1;

GameManager& Game() { return GameManager::Instance(); }

}  // namespace

void QuestManager::AddQuest(const QuestPtr& quest, WorldArea* area) {
  if (!quest) return Log::Error("AddQuest failed: Quest is null.");
  // A second subscription would announce and pay the same quest twice.
  if (std::ranges::count(_quests, quest) > 0) return;
  _quests.push_back(quest);
  quest->DicoveredChanged.Subscribe(this, &QuestManager::OnDiscoveredChanged);
  quest->CompleteChanged.Subscribe(this, &QuestManager::OnCompleteChanged);
  quest->NewInfoChanged.Subscribe(this, &QuestManager::RefreshPip);
  // Quests kept out of the window are still announced and paid, because the subscriptions come
  // before this exit.
  if (!quest->Template().addToWindow) return;
  Game().GetQuestsWindow().AddQuest(quest, area);
  if (area) _questWorldAreaIndices[quest.get()] = Game().GetWorld().GetWorldAreaIndex(area);
  RefreshPip();
}

void QuestManager::AddQuests(const std::vector<QuestPtr>& quests, WorldArea* area) {
  for (const QuestPtr& quest : quests) AddQuest(quest, area);
}

void QuestManager::Clear() {
  _quests.clear();
  _questWorldAreaIndices.clear();
  Game().GetQuestsWindow().Clear();
  RefreshPip();
}

void QuestManager::OnNewGenerationStarted() {
  for (const QuestPtr& quest : _quests) {
    // One-time quests are left out altogether, so a reward raised for one of them survives the new
    // generation.
    if (quest->Template().resetsOnNewGeneration && !quest->Template().oneTimeOnly) quest->Reset();
  }
}

int QuestManager::GetQuestIndex(const QuestPtr& quest) const {
  const auto found = std::ranges::find(_quests, quest);
  return found == _quests.end() ? kNoQuest : static_cast<int>(found - _quests.begin());
}

QuestPtr QuestManager::GetQuestAt(int index) const {
  return index >= 0 && index < std::ssize(_quests) ? _quests[index] : nullptr;
}

int QuestManager::NewInfoCount() const {
  return static_cast<int>(std::ranges::count_if(
      _quests, [](const QuestPtr& quest) { return quest->Template().addToWindow && quest->NewInfo(); }));
}

void QuestManager::SaveObjects(BinaryWriter& writer) const {
  // The loop is bound to the count that was written, so the number of records agrees with it.
  // After each quest comes the index of its page, or -1 when it has no entry in the map.
  const int count = writer.WriteCount(_quests.size());
  for (int i = 0; i < count; ++i) {
    QuestFactory::Save(_quests[i], writer);
    const auto area = _questWorldAreaIndices.find(_quests[i].get());
    writer.WriteInt8(area == _questWorldAreaIndices.end() ? -1 : area->second);
  }
}

void QuestManager::LoadObjects(BinaryReader& reader, int saveFileVersion) {
  Clear();
  const auto& areas = Game().GetWorld().WorldAreas();
  for (int count = reader.ReadUInt8(); count > 0; --count) {
    const QuestPtr quest = QuestFactory::Load(reader, saveFileVersion);
    // Read even when the quest is null, because the byte is in the record either way and skipping
    // it would misalign the next quest. Any negative value means the world's page.
    const int area = reader.ReadInt8();
    BinaryReader::Require(area < std::ssize(areas), "a quest is listed under no area of the world");
    // The quest's state is restored before the manager subscribes, so quests that were discovered
    // or completed earlier are not announced or paid again.
    if (quest) AddQuest(quest, area >= 0 ? areas[area] : nullptr);
  }
}

void QuestManager::SaveConnections(BinaryWriter& writer) const {
  for (const QuestPtr& quest : _quests) quest->SaveConnections(writer);
}

void QuestManager::LoadConnections(BinaryReader& reader, int saveFileVersion) {
  for (const QuestPtr& quest : _quests) quest->LoadConnections(reader, saveFileVersion);
}

void QuestManager::OnDiscoveredChanged(Quest* quest) {
  if (!quest->Discovered()) return;
  Game().GetToaster().Show(
      {.title = Localize("New Quest!"), .description = quest->GetName(), .icon = quest->Icon()});
}

void QuestManager::OnCompleteChanged(Quest* quest) {
  if (!quest->Complete()) return;
  // The event carries a plain pointer; the queue takes shared ownership, which keeps the quest
  // alive until it is paid.
  _pendingCompletedQuests.push_back(quest->shared_from_this());
  // Only the completion that makes the queue non-empty adds an action. If three quests complete
  // together, one action pays them in turn.
  if (_pendingCompletedQuests.size() == 1) Game().AddAction(*this, kUrgentPriority);
  QuestComplete.Raise(quest);
}

void QuestManager::RefreshPip() { Game().GetFamePanel().SetQuestPipVisible(NewInfoCount() > 0); }

Routine QuestManager::PayRewards() {
  co_await NextFrame();
  while (!_pendingCompletedQuests.empty()) {
    // The quest leaves the queue and its fame is fixed before the first wait of its payment, so a
    // reset during the toast does not change the sum. The loop tests the queue again after each
    // payment and so picks up quests completed meanwhile.
    const QuestPtr quest = std::move(_pendingCompletedQuests.front());
    _pendingCompletedQuests.pop_front();
    const int fame = quest->CurrentFameReward();

    ThePlayer().PlayVictory();
    Game().GetToaster().Show({.title = Localize("Quest Complete!"),
                              .description = quest->GetName(),
                              .icon = LootFactory::GetIcon(StatBonusType::Fame),
                              .iconText = FormatNumber(fame),
                              .showCheckmark = true});
    SoundEffectsController::Play(SoundType::FameBig);
    co_await Seconds(kCheerTime);
    co_await Game().HudCalloutHost().GiveToPlayer(LootFactory::Create(StatBonusType::Fame, fame));
  }
}

}  // namespace bw
