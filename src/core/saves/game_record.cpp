/*
 * Writes and reads the body of a saved game as one fixed sequence, so saving and loading must keep
 * the same order. Loading fills the given game as it goes and checks the results between steps, so
 * an exception leaves it partly filled. The bank balances form an optional tail, recognised only
 * by whether any bytes are left.
 */
#include "core/saves/game_record.h"

#include "characters/lifespan_tracker.h"
#include "characters/player.h"
#include "core/game_control.h"
#include "core/game_manager.h"
#include "core/saves/references.h"
#include "core/saves/save_load_manager.h"
#include "places/events/special_event_manager.h"
#include "places/improvements/bank.h"
#include "places/towns/doom_tower.h"
#include "quests/quest_manager.h"
#include "world/world_base.h"

namespace bw {
namespace {

constexpr int kTutorialGenerationCode = 255;

// The balances came after the last version of the format, so they follow the rest, and may be missing.
void SaveBankBalances(const WorldBase& world, BinaryWriter& writer) {
  std::vector<Bank*> banks;
  for (const WorldArea* area : world.WorldAreas()) {
    std::ranges::copy(area->FindNodes<Bank>(), std::back_inserter(banks));
  }
  // Without banks not even a count is written, and the loader then finds the end of the data.
  // Nothing else may therefore follow this block.
  if (banks.empty()) return;
  // The list is cut to the number that was announced, so the count and the entries agree.
  banks.resize(writer.WriteCount(banks.size()));
  for (const Bank* bank : banks) {
    WriteNode(writer, *bank);
    writer.WriteInt32(bank->Balance());
  }
}

void LoadBankBalances(BinaryReader& reader) {
  if (reader.AtEnd()) return;
  for (int count = reader.ReadUInt8(); count > 0; --count) {
    auto* bank = dynamic_cast<Bank*>(ReadNode(reader));
    const int balance = reader.ReadInt32();
    // The cast gives null both for a position without a node and for a node that is no bank, so
    // one check covers both.
    BinaryReader::Require(bank && balance >= 0, "a balance is negative or belongs to no bank");
    bank->SetBalance(balance);
  }
}

DoomTower* FindDoomTower(const WorldBase& world) {
  const WorldArea* volcano = world.FindArea(AreaKind::Volcano);
  // The check for an empty list must come before front(), which is undefined without elements.
  BinaryReader::Require(volcano && !volcano->Towns().empty(), "the volcano area has no town");
  return dynamic_cast<DoomTower*>(volcano->Towns().front());
}

// Counts every listing instead of stopping at the first, so a hero listed twice, on two nodes or
// on one, gives 2 and is refused.
void RequireOneHero(const GameManager& game) {
  const Player& player = game.GetPlayer();
  std::ptrdiff_t listings = 0;
  for (const WorldArea* area : game.GetWorld().WorldAreas()) {
    for (const Node* node : area->Nodes()) listings += std::ranges::count(node->Characters(), &player);
  }
  BinaryReader::Require(listings == 1 && player.HostWorldArea(), "the hero does not stand on one node");
  BinaryReader::Require(!player.Dead() && player.Life().RemainingLife() > 0, "the hero is dead");
}

}  // namespace

void SaveGameRecord(const GameManager& game, BinaryWriter& writer) {
  writer.WriteInt16(game.CurrentYear());
  WriteGeneration(writer, game.CurrentGeneration());

  game.GetWorld().SaveObjects(writer);
  game.GetQuestManager().SaveObjects(writer);
  game.GetSpecialEventManager().Save(writer);

  // Connections follow the objects of both world and quests, since they may refer to either.
  game.GetWorld().SaveConnections(writer);
  game.GetQuestManager().SaveConnections(writer);
  SaveBankBalances(game.GetWorld(), writer);
}

void LoadGameRecord(GameManager& game, BinaryReader& reader, int saveFileVersion) {
  SaveLoadManager::Log("GameManager.Load");
  const int year = reader.ReadInt16();
  const int generation = reader.ReadUInt8();
  BinaryReader::Require(year >= 0 && generation >= 1, "the year or the generation lies before the first");
  game.SetCurrentYear(year);
  game.SetCurrentGeneration(generation);

  game.GetWorld().LoadObjects(reader, saveFileVersion);
  // Checked as soon as the characters exist, before the quests and events are loaded on top of
  // them.
  RequireOneHero(game);
  game.GetQuestManager().LoadObjects(reader, saveFileVersion);
  game.GetSpecialEventManager().Load(reader, saveFileVersion);
  game.SetDoomTower(FindDoomTower(game.GetWorld()));

  game.GetWorld().LoadConnections(reader, saveFileVersion);
  game.GetQuestManager().LoadConnections(reader, saveFileVersion);
  LoadBankBalances(reader);
  BinaryReader::Require(game.GetPlayer().HomeTown(), "the hero has no home town");
  // Reached only if nothing above has thrown.
  GameControl::Instance().GameLoadFailed = false;
}

void WriteGeneration(BinaryWriter& writer, int generation) {
  // Any negative generation is written as the code, while 0 and above are written as they are.
  writer.WriteUInt8(generation < 0 ? kTutorialGenerationCode : generation);
}

}  // namespace bw
