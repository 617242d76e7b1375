#pragma once

#include "places/travel/linked_place.h"

namespace bw {

// An improvement that prints tickets until a hero carries one of them to another station, which connects the
// two.
class Station : public LinkedPlace {
 public:
  using LinkedPlace::LinkedPlace;

  Station* ConnectedStation() const { return static_cast<Station*>(Partner()); }
  // A new connection completes the quest, and calls in the tickets of both ends.
  void SetConnectedStation(Station* station);
  // Notes a ticket that was made here, to call it in once the station is connected.
  void AddTicket(const EquipmentPtr& ticket);

  bool IsTownImprovement() const override { return !Partner(); }
  void Initialize() override;
  bool HasAction() override;
  void DoAction() override { RunAction(Connect()); }

 protected:
  std::vector<FormatArg> GetDescriptionArgs() const override;
  void OnCreate() override;
  void OnPartnerChanged() override;

 private:
  Station* StationOnTicket() const;
  Routine Connect();
  void OnTicketProduced(LootHost* host);
  void CallInTickets();

  std::vector<std::weak_ptr<Equipment>> _producedTickets;
};

}  // namespace bw
