/*
 * Creates quests of the right class for their type and turns them into save records and back. Both
 * paths end in Make, which joins a class to the shared template of its type. A record holds the
 * type, then the area's index for quests tied to an area, then the state that the quest writes
 * itself. Load follows the same order: it picks the class from the type, reads the area while
 * constructing and lets the new quest read the rest.
 */
#include "quests/quest_factory.h"

#include <map>

#include "core/game_manager.h"
#include "core/saves/save_load_manager.h"
#include "engine/base/log.h"
#include "engine/storage/binary.h"
#include "engine/storage/data.h"
#include "world/world_base.h"

namespace bw {
namespace {

constexpr int kBossFamePerDifficulty = 1000;

// The table file is read once, on the first call. Quests keep a reference to their template, which
// stays valid because the map is static, constant and does not move its nodes. If two tables have
// the same type, try_emplace keeps the first; a type without a table makes at() throw.
const QuestTemplate& TemplateOf(QuestType type) {
  static const auto kTemplates = [] {
    std::map<QuestType, QuestTemplate> templates;
    for (const Data& table : Data::Load("data/quests.toml").Items()) {
      templates.try_emplace(table.KeyAs<QuestType>(), table);
    }
    return templates;
  }();
  return kTemplates.at(type);
}

// Arguments are taken by reference, so an area reaches the constructor as the object itself.
// Creating through make_shared is also what lets a quest hand out shared_from_this later.
template <typename Kind, typename... Args>
std::shared_ptr<Kind> Make(QuestType type, Args&... args) {
  return std::make_shared<Kind>(TemplateOf(type), args...);
}

WorldArea& ReadArea(BinaryReader& reader) {
  const auto& areas = GameManager::Instance().GetWorld().WorldAreas();
  const int index = reader.ReadInt8();
  // The index comes from the save as a signed byte, so it can be negative or past the end; both
  // are ruled out before the vector is indexed.
  BinaryReader::Require(index >= 0 && index < std::ssize(areas), "a quest belongs to no area of the world");
  return *areas[index];
}

// The quest of a record, before its state is read.
QuestPtr MakeStored(QuestType type, BinaryReader& reader) {
  using enum QuestType;
  // The class for a type must be the one that its Create method uses, and a new type needs a case
  // here. The cases that call ReadArea must be those whose class is a WorldAreaQuest, since Save
  // writes an index for exactly these; a mismatch would shift every later read.
  switch (type) {
    case AncientTreasure:
    case DeliverLetter: return Make<DeliveryQuest>(type);
    case ConnectStations:
    case CraftTown:
    case DoomClock: return Make<Quest>(type);
    case BuildCathedral:
    case BuildMonument:
    case BuildWonder: return Make<BuildQuest>(type, ReadArea(reader));
    case ClearForests:
    case ClearLairs:
    case ClearSand:
    case FindOasis:
    case HiddenCave:
    case SwordInStone: return Make<ClearQuest>(type, ReadArea(reader));
    case DiscoverWorld: return Make<DiscoveryQuest>(type, ReadArea(reader));
    case KillBoss: return Make<KillQuest>(type);
    case KillAllBosses: return Make<KillAllBossesQuest>(type);
    case VisitAllWorlds: return Make<ChecklistQuest>(type);
    case None: break;
  }
  // A byte that names no type, such as 200, matches no case and ends here.
  throw CorruptData("Invalid quest type loaded: " + std::to_string(ToInt(type)));
}

}  // namespace

QuestPtr QuestFactory::CreateGetAncientTreasure() { return Make<DeliveryQuest>(QuestType::AncientTreasure); }

QuestPtr QuestFactory::CreateDeliverLetter() { return Make<DeliveryQuest>(QuestType::DeliverLetter); }

QuestPtr QuestFactory::CreateDoomClock() { return Make<Quest>(QuestType::DoomClock); }

QuestPtr QuestFactory::CreateConnectStations() { return Make<Quest>(QuestType::ConnectStations); }

QuestPtr QuestFactory::CreateCraftATown() { return Make<Quest>(QuestType::CraftTown); }

std::shared_ptr<ChecklistQuest> QuestFactory::CreateVisitAllWorlds() {
  return Make<ChecklistQuest>(QuestType::VisitAllWorlds);
}

std::shared_ptr<KillAllBossesQuest> QuestFactory::CreateKillAllBosses() {
  return Make<KillAllBossesQuest>(QuestType::KillAllBosses);
}

QuestPtr QuestFactory::CreateBuildACathedral(WorldArea& area) {
  return Make<BuildQuest>(QuestType::BuildCathedral, area);
}

QuestPtr QuestFactory::CreateBuildAMonument(WorldArea& area) {
  return Make<BuildQuest>(QuestType::BuildMonument, area);
}

QuestPtr QuestFactory::CreateBuildAWonder(WorldArea& area) {
  return Make<BuildQuest>(QuestType::BuildWonder, area);
}

QuestPtr QuestFactory::CreateClearForests(WorldArea& area) {
  return Make<ClearQuest>(QuestType::ClearForests, area);
}

QuestPtr QuestFactory::CreateClearLairs(WorldArea& area) {
  return Make<ClearQuest>(QuestType::ClearLairs, area);
}

QuestPtr QuestFactory::CreateClearSand(WorldArea& area) {
  return Make<ClearQuest>(QuestType::ClearSand, area);
}

QuestPtr QuestFactory::CreateFindOasis(WorldArea& area) {
  return Make<ClearQuest>(QuestType::FindOasis, area);
}

QuestPtr QuestFactory::CreateHiddenCave(WorldArea& area) {
  return Make<ClearQuest>(QuestType::HiddenCave, area);
}

QuestPtr QuestFactory::CreateSwordInStone(WorldArea& area) {
  return Make<ClearQuest>(QuestType::SwordInStone, area);
}

QuestPtr QuestFactory::CreateDiscoverWorld(WorldArea& area) {
  const QuestPtr quest = Make<DiscoveryQuest>(QuestType::DiscoverWorld, area);
  // Discovering the quest marks it as news, so the flag has to be cleared afterwards. In the
  // opposite order the quest would start with a pip.
  quest->SetDiscovered(true);
  quest->SetNewInfo(false);
  return quest;
}

std::shared_ptr<KillQuest> QuestFactory::CreateKillBoss(Character* target, int difficulty, int fameBonus) {
  auto quest = Make<KillQuest>(QuestType::KillBoss);
  quest->SetTarget(target);
  // FameReward still holds the template's value here. With 500 from the template, a bonus of 200
  // and difficulty 3, the quest pays 500 + 200 + 3000 = 3700.
  quest->SetFameReward(quest->FameReward() + fameBonus + kBossFamePerDifficulty * difficulty);
  return quest;
}

void QuestFactory::Save(const QuestPtr& quest, BinaryWriter& writer) {
  // A null quest is stored as the type None with nothing after it, and Load returns null as soon
  // as it reads that type.
  writer.WriteEnum(quest ? quest->Type() : QuestType::None);
  if (!quest) return Log::Warning("Saving null quest");
  if (const auto* ofArea = dynamic_cast<const WorldAreaQuest*>(quest.get())) {
    writer.WriteInt8(GameManager::Instance().GetWorld().GetWorldAreaIndex(ofArea->GetWorldArea()));
  }
  quest->SaveObjects(writer);
}

QuestPtr QuestFactory::Load(BinaryReader& reader, int saveFileVersion) {
  // The raw code is kept beside the enum so that an unknown value can be logged as a number;
  // EnumName is asked only for codes within the enum.
  const int code = reader.ReadUInt8();
  const auto type = static_cast<QuestType>(code);
  // Logged before the rest is read, so that a crash report names the quest that could not be read.
  SaveLoadManager::Log("QuestFactory.Load: " +
                       (code < kEnumCount<QuestType> ? std::string(EnumName(type)) : std::to_string(code)));
  if (type == QuestType::None) {
    Log::Info("Quest Load Failed. QuestType == {}", type);
    return nullptr;
  }
  QuestPtr quest = MakeStored(type, reader);
  quest->LoadObjects(reader, saveFileVersion);
  return quest;
}

}  // namespace bw
