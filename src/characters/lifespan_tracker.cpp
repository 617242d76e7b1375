/*
 * Derives age and remaining life from a birth year and a life span, so nothing has to be counted
 * down each year. Changes to the span and each new year go through Report, which tells the
 * listeners what remains and whether the life is over.
 */
#include "characters/lifespan_tracker.h"

#include "core/game_manager.h"
#include "engine/storage/binary.h"
#include "engine/storage/data.h"

namespace bw {

void ReadValue(const Data& data, LifeSettings& settings) {
  data.Read("Immortal", settings.immortal);
  data.Read("InitialLifeSpan", settings.initialLifeSpan);
  data.Read("InitialAge", settings.initialAge);
  data.Read("LimitToInitialLifeSpan", settings.limitToInitialLifeSpan);
}

LifespanTracker::LifespanTracker(const Data& data) : _settings(data.As<LifeSettings>()) {}

void LifespanTracker::OnCreate() {
  Initialize(_settings.initialLifeSpan, _settings.initialAge);
  GameManager::Instance().YearChanged.Subscribe(this, &LifespanTracker::Report);
}

void LifespanTracker::Initialize(int lifespan, int age) {
  _lifespan = lifespan;
  _topLifespanReached = lifespan;
  _birthYear = GameManager::Instance().CurrentYear() - age;
  Report();
}

void LifespanTracker::SetBirthYear(int year) {
  if (year == _birthYear) return;
  _birthYear = year;
  // Raises only this event; a life that ends through the new birth year is reported by the next
  // Report.
  RemainingLifeChanged.Raise(RemainingLife());
}

void LifespanTracker::SetLifespan(int lifespan) {
  if (lifespan == _lifespan) return;
  _lifespan = lifespan;
  // For a mortal of age 2 with an initial span of 4, a span of 9 would leave 7 years, so it is cut
  // to 2 + 4 = 6. The cap comes before the top value is updated, so that the top never records
  // years that were cut off.
  if (LimitToInitialLifeSpan() && RemainingLife() > InitialLifeSpan()) _lifespan = Age() + InitialLifeSpan();
  _topLifespanReached = std::max(_topLifespanReached, _lifespan);
  Report();
}

void LifespanTracker::AddLifespan(int years) { SetLifespan(SaturatingAdd(_lifespan, years)); }

void LifespanTracker::Reprieve() {
  // The age counts as at least 0, because a span of 0 or less is over whatever the age. At age 10
  // the span becomes 11, which leaves one year.
  if (IsOver()) _lifespan = Immortal() ? 1 : std::max(Age(), 0) + 1;
}

int LifespanTracker::Age() const { return GameManager::Instance().CurrentYear() - _birthYear; }

int LifespanTracker::RemainingLife() const {
  return Immortal() ? _lifespan : SaturatingAdd(_lifespan, -Age());
}

void LifespanTracker::Report() {
  RemainingLifeChanged.Raise(RemainingLife());
  if (IsOver()) LifespanReached.Raise(this);
}

void LifespanTracker::SaveObjects(BinaryWriter& writer) const {
  writer.WriteBool(_settings.immortal);
  writer.WriteInt16(_settings.initialLifeSpan);
  writer.WriteBool(_settings.limitToInitialLifeSpan);
  writer.WriteInt16(_birthYear);
  writer.WriteInt16(_lifespan);
  writer.WriteInt16(_topLifespanReached);
}

void LifespanTracker::LoadObjects(BinaryReader& reader, int /*saveFileVersion*/) {
  _settings.immortal = reader.ReadBool();
  _settings.initialLifeSpan = reader.ReadInt16();
  _settings.limitToInitialLifeSpan = reader.ReadBool();
  _birthYear = reader.ReadInt16();
  _lifespan = reader.ReadInt16();
  _topLifespanReached = reader.ReadInt16();
}

}  // namespace bw
