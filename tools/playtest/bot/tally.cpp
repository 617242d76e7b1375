#include "playtest/bot/tally.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "places/towns/town.h"
#include "places/towns/town_type.h"
#include "quests/quest.h"
#include "quests/quest_manager.h"

namespace bw {

void Tally::Watch() {
  GameManager& game = GameManager::Instance();
  game.GetQuestManager().QuestComplete.Subscribe(
      this, [this](Quest* quest) { Count("quests", EnumName(quest->Type())); });
  ThePlayer().StatBonusReceived.Subscribe(this, [this] {
    if (_fame.empty() || _generation != GameManager::Instance().CurrentGeneration()) return;
    _fame.back() = std::max(_fame.back(), ThePlayer().Fame());
    _gold.back() = std::max(_gold.back(), ThePlayer().Money());
  });
  _generation = game.CurrentGeneration();
  if (_fame.empty()) _fame = _gold = {0};
}

void Tally::NoteTurn() {
  ++_turns;
  if (const int generation = GameManager::Instance().CurrentGeneration(); generation != _generation) {
    _generation = generation;
    _fame.push_back(0);
    _gold.push_back(0);
  }
  const Node& node = *ThePlayer().HostNode();
  Count("places", EnumName(node.Type()));
  if (const auto* town = dynamic_cast<const Town*>(&node)) Count("towns", town->GetTownType()->name);
}

void Tally::WriteTo(Report& report) const {
  report.Set("generations", _generation);
  report.Set("turns", _turns);
  report.Set("top_fame", _fame.empty() ? 0 : std::ranges::max(_fame));
  report.Set("fame", _fame);
  report.Set("gold", _gold);
  for (const auto& [group, counts] : _met) {
    Report nested;
    for (const auto& [what, count] : counts) nested.Set(what, count);
    report.Set(group, nested);
  }
}

}  // namespace bw
