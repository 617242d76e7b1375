/*
 * The doom countdown has first say in DoNextSpecialEvent, and the shuffled schedule fills the
 * other generations. DoEvent has BringAbout carry the event out, then starts ShowEventTarget if
 * there is a place to show. Completion is reported at once when there is no scene, and otherwise
 * by the scene as its last step. The list and the index into it go into the save together, so a
 * loaded game goes on in the same order.
 */
#include "places/events/special_event_manager.h"

#include "core/audio/sound_effects_controller.h"
#include "core/camera/cinematic.h"
#include "core/game_manager.h"
#include "core/saves/save_version.h"
#include "engine/base/dice.h"
#include "engine/storage/binary.h"
#include "places/events/special_event.h"
#include "places/towns/doom_tower.h"
#include "world/world_area.h"

namespace bw {
namespace {

// None is a quiet generation.
constexpr std::array kSchedule{SpecialEventType::Airship1,       SpecialEventType::Caravan,
                               SpecialEventType::Airship1,       SpecialEventType::Caravan,
                               SpecialEventType::Airship1,       SpecialEventType::None,
                               SpecialEventType::None,           SpecialEventType::RobotInvasion,
                               SpecialEventType::LairStrengthUp, SpecialEventType::RestockShops};

constexpr float kLeadInTime = 1;
constexpr float kFocusTime = 4;

void Shuffle(std::vector<SpecialEventType>& events) {
  // The size is made an int before the subtraction, so that an empty list gives -1 and skips the
  // loop instead of wrapping round to a huge index.
  for (int k = static_cast<int>(events.size()) - 1; k > 0; --k) {
    std::swap(events[k], events[Dice::Game().Between(0, k)]);
  }
}

// No value means that the doom has nothing to say in this generation, and the schedule may have
// it.
std::optional<SpecialEventType> ProphecyFor(int generationsToDoom) {
  switch (generationsToDoom) {
    case 0: return SpecialEventType::DoomFinal;
    case 1: return SpecialEventType::DoomFinalWarning;
    case 5:
    case 10:
    case 14: return SpecialEventType::Doom;
    default: return std::nullopt;
  }
}

}  // namespace

void SpecialEventManager::OnCreate() {
  _specialEventList.assign(kSchedule.begin(), kSchedule.end());
  Shuffle(_specialEventList);
}

void SpecialEventManager::DoNextSpecialEvent() {
  const DoomTower* tower = GameManager::Instance().GetDoomTower();
  if (!tower) return ReportActionComplete();
  const std::optional<SpecialEventType> prophecy = ProphecyFor(tower->GenerationsToDoom());
  // The schedule moves on only when there is no prophecy, so a doom generation delays the next
  // scheduled event and does not use it up.
  DoEvent(prophecy ? *prophecy : TakeScheduledEvent());
}

SpecialEventType SpecialEventManager::TakeScheduledEvent() {
  const SpecialEventType type = _specialEventList[_currEventIndex];
  // With the ten entries of kSchedule, taking index 9 makes the index 10, which starts a new round
  // in a new order. The type was copied beforehand because the shuffle moves the entries.
  if (++_currEventIndex == std::ssize(_specialEventList)) {
    Shuffle(_specialEventList);
    _currEventIndex = 0;
  }
  return type;
}

RoutineHandle SpecialEventManager::DoEvent(SpecialEventType type, SceneObject* target) {
  SpecialEvent event = BringAbout(type, target);
  if (event.place) return StartRoutine(ShowEventTarget(std::move(event)));
  ReportActionComplete();
  return {};
}

// The event is taken by value so that it lives in the routine across the waits, after DoEvent has
// returned.
Routine SpecialEventManager::ShowEventTarget(SpecialEvent event) {
  if (event.sound) SoundEffectsController::Play(*event.sound);
  // The flight goes by this copy of the position. The place itself is tested again after the
  // waits, before its effect is played.
  const Vec2 position = event.place->Position();
  event.place->HostWorldArea()->Open(event.place->WorldAreaCoords());

  Cinematic cinematic;
  co_await Seconds(kLeadInTime);
  co_await cinematic.ZoomOut();
  co_await cinematic.FlyTo(position, event.zoom);
  if (event.place) event.place->PlayEffect("FX/QuestDiscoveredFX");
  GameManager::Instance().GetToaster().Show(event.toast);
  co_await Seconds(kFocusTime);
  co_await cinematic.End();
  ReportActionComplete();
}

void SpecialEventManager::Save(BinaryWriter& writer) const {
  const int count = writer.WriteCount(_specialEventList.size());
  for (int i = 0; i < count; ++i) writer.WriteEnum(_specialEventList[i]);
  writer.WriteUInt8(_currEventIndex);
}

void SpecialEventManager::Load(BinaryReader& reader, int saveFileVersion) {
  // Older saves hold nothing to read here, so the list and the index stay as they are.
  if (saveFileVersion < save_version::kSpecialEvents) return;
  _specialEventList.resize(reader.ReadUInt8());
  for (SpecialEventType& type : _specialEventList) type = reader.ReadEnum<SpecialEventType>();
  _currEventIndex = reader.ReadUInt8();
  // This also turns down an empty list, for which even index 0 is too large. TakeScheduledEvent
  // reads the entry without a check of its own.
  BinaryReader::Require(_currEventIndex < std::ssize(_specialEventList),
                        "the next special event is not listed");
}

}  // namespace bw
