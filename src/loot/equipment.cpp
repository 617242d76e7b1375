/*
 * Looks up the texts and icon of a piece of equipment afresh on each call, so they change with the
 * holiday, and saves its links to a quest and a node. Both connection methods must go through the
 * same fields in the same order, quest before node.
 */
#include "loot/equipment.h"

#include "core/saves/references.h"
#include "engine/text/localization.h"
#include "places/travel/station.h"

namespace bw {

std::string Equipment::GetName() const { return Localize(_template.CurrentLook().nameKey); }

std::string Equipment::GetDescription() const { return Localize(_template.CurrentLook().descriptionKey); }

const Sprite* Equipment::WorldIcon() const { return _template.CurrentLook().worldIcon; }

Node* Equipment::Source() const { return _source; }

void Equipment::SetSource(Node* source) { _source = source; }

void Equipment::SaveConnections(BinaryWriter& writer) const {
  WriteOptionalQuest(writer, _quest);
  WriteOptionalNode(writer, _source);
}

void Equipment::LoadConnections(BinaryReader& reader, int /*saveFileVersion*/) {
  _quest = ReadOptionalQuest(reader);
  _source = ReadOptionalNode(reader);
  // A loaded ticket registers itself with its station again. A missing source casts to null and is
  // skipped. shared_from_this() requires that a shared pointer already owns this piece.
  if (auto* station = dynamic_cast<Station*>(Source()); station && Type() == EquipmentType::Ticket) {
    station->AddTicket(std::static_pointer_cast<Equipment>(shared_from_this()));
  }
}

}  // namespace bw
