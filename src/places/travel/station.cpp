/*
 * Lets a hero link two stations with a ticket. An unlinked station produces tickets, each marked
 * with its source; using one at another station links the two. Linking goes through LinkedPlace,
 * whose OnPartnerChanged call stops production at both ends, and then the quest is completed and
 * leftover tickets are withdrawn. Cutting a link starts production again.
 */
#include "places/travel/station.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "loot/equipment.h"
#include "loot/loot_host.h"
#include "loot/loot_producer.h"
#include "places/clearable/node_cleared_handler.h"
#include "places/hero_gesture.h"
#include "quests/quest.h"
#include "ui_kit/scaler.h"
#include "world/world.h"

namespace bw {

// Loading links through SetPartner instead, so it neither completes quests nor calls in tickets.
void Station::SetConnectedStation(Station* station) {
  if (station == ConnectedStation()) return;
  SetPartner(station);
  if (!station) return;
  for (Station* end : {this, station}) {
    if (end->GetQuest()) end->GetQuest()->SetComplete(true);
    end->CallInTickets();
  }
}

void Station::AddTicket(const EquipmentPtr& ticket) {
  // Tickets are held weakly, so the list does not keep them alive; those already gone are cleared
  // out before it grows.
  std::erase_if(_producedTickets, [](const auto& old) { return old.expired(); });
  _producedTickets.push_back(ticket);
}

void Station::Initialize() {
  LinkedPlace::Initialize();
  ClearedHandler()->Initialize();
  if (const auto* world = dynamic_cast<World*>(&HostWorldArea()->HostWorld())) {
    SetQuest(world->ConnectStationsQuest());
  }
}

// Needs a ticket from elsewhere: a station's own ticket gives no action there.
bool Station::HasAction() { return !Partner() && StationOnTicket(); }

std::vector<FormatArg> Station::GetDescriptionArgs() const {
  return {ProducerTemplate(*Template().producer).spawnDelay};
}

void Station::OnCreate() {
  LinkedPlace::OnCreate();
  Producer()->LootProduced.Subscribe(this, &Station::OnTicketProduced);
}

void Station::OnPartnerChanged() {
  ClearedHandler()->SetCleared(Partner() != nullptr);
  if (Partner()) {
    Producer()->StopProduction();
  } else {
    Producer()->StartProduction();
  }
}

// The other station that made the hero's first ticket, if it still stands.
Station* Station::StationOnTicket() const {
  const EquipmentPtr ticket = ThePlayer().GetEquipment(EquipmentType::Ticket);
  return ticket && ticket->Source() != this ? dynamic_cast<Station*>(ticket->Source()) : nullptr;
}

Routine Station::Connect() {
  if (!HasAction()) co_return;
  // Station and ticket are both looked up before the gesture, which suspends the routine, so the
  // ticket removed afterwards is the one that named the station.
  const Ref station = StationOnTicket();
  const EquipmentPtr ticket = ThePlayer().GetEquipment(EquipmentType::Ticket);
  co_await PlayGesture(Gesture::Swing, SoundType::StationWhistle);
  ThePlayer().RemoveLoot(ticket);
  SetConnectedStation(station);
  GetScaler().Pulse();
}

void Station::OnTicketProduced(LootHost* host) {
  const auto ticket = std::static_pointer_cast<Equipment>(host->GetLoot());
  // StationOnTicket later reads this source to find the other end.
  ticket->SetSource(this);
  AddTicket(ticket);
}

// By identity: the hero's hand may hold a third station's ticket.
void Station::CallInTickets() {
  // The list is emptied as the loop starts. A ticket may still lie on a node or sit in either of
  // the hero's item slots, so each place is checked.
  for (const auto& produced : std::exchange(_producedTickets, {})) {
    const EquipmentPtr ticket = produced.lock();
    if (!ticket) continue;
    if (Node* node = ticket->HostNode()) node->RemoveLoot(ticket);
    if (ThePlayer().Item1() == ticket) ThePlayer().SetItem1(nullptr);
    if (ThePlayer().Item2() == ticket) ThePlayer().SetItem2(nullptr);
  }
}

}  // namespace bw
