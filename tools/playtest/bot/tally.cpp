/*
 * Gathers figures on a run through two event subscriptions and a call per turn, then writes them
 * to a report. The lists for fame, gold and strength grow in step, with the last entry meant for
 * the current generation: Watch opens the first entry, and NoteTurn adds one when the generation
 * changes.
 */
#include "playtest/bot/tally.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "places/towns/town.h"
#include "places/towns/town_type.h"
#include "quests/quest.h"
#include "quests/quest_manager.h"
#include "store/platform.h"
#include "world/world_area.h"

namespace bw {

void Tally::Watch() {
  GameManager& game = GameManager::Instance();
  game.GetQuestManager().QuestComplete.Subscribe(
      this, [this](Quest* quest) { Count("quests", EnumName(quest->Type())); });
  ThePlayer().StatBonusReceived.Subscribe(this, [this] {
    // A bonus that comes in a new generation before NoteTurn has added its entry is skipped, or it
    // could raise the previous hero's peak.
    if (_fame.empty() || _generation != GameManager::Instance().CurrentGeneration()) return;
    _fame.back() = std::max(_fame.back(), ThePlayer().Fame());
    _strength.back() = std::max(_strength.back(), ThePlayer().Strength());
    _gold.back() = std::max(_gold.back(), ThePlayer().Money());
  });
  _generation = game.CurrentGeneration();
  if (_fame.empty()) _fame = _gold = _strength = {0};
}

void Tally::NoteTurn() {
  ++_turns;
  if (const int generation = GameManager::Instance().CurrentGeneration(); generation != _generation) {
    _generation = generation;
    _fame.push_back(0);
    _gold.push_back(0);
    _strength.push_back(0);
  }
  const Node& node = *ThePlayer().HostNode();
  Count("places", EnumName(node.Type()));
  Count("areas", EnumName(node.HostWorldArea()->Kind()));
  // Weighs towns by the turns spent in their area: ten turns among two towns of one type make
  // twenty counts.
  for (const Town* town : node.HostWorldArea()->Towns()) Count("towns", town->GetTownType()->name);
  if (_firstKingdom == 0 && ThePlayer().HomeTown()->IsOfType(kKingdomType)) _firstKingdom = _generation;
}

void Tally::WriteTo(Report& report) const {
  report.Set("generations", _generation);
  report.Set("turns", _turns);
  report.Set("top_fame", _fame.empty() ? 0 : std::ranges::max(_fame));
  report.Set("fame", _fame);
  report.Set("gold", _gold);
  report.Set("strength", _strength);
  report.Set("first_kingdom", _firstKingdom);
  Report achievements;
  for (const Achievement achievement : kEnumValues<Achievement>) {
    const Platform* platform = Platform::Instance();
    // Without a platform the group stays empty, and an achievement not yet earned is left out, not
    // set to 0.
    if (platform && platform->Record(achievement).Achieved) achievements.Set(EnumName(achievement), 1);
  }
  report.Set("achievements", achievements);
  for (const auto& [group, counts] : _met) {
    Report nested;
    for (const auto& [what, count] : counts) nested.Set(what, count);
    report.Set(group, nested);
  }
}

}  // namespace bw
