#pragma once

#include "engine/scene/component.h"

namespace bw {

class BinaryReader;
class BinaryWriter;
class Data;

// A life measured in the game's years, for a character or an improvement. The life span is the age at which
// the owner dies, not the years it has left; damage, healing and repairs all change it.
class LifespanTracker : public Component {
 public:
  LifespanTracker() = default;
  // Keys, all optional: Immortal, InitialLifeSpan, InitialAge, LimitToInitialLifeSpan.
  explicit LifespanTracker(const Data& data);

  // Starts a new life.
  void Initialize(int lifespan, int age);

  // An immortal does not age: its life span is its hit points.
  bool Immortal() const { return _immortal; }
  void SetImmortal(bool immortal) { _immortal = immortal; }
  int InitialLifeSpan() const { return _initialLifeSpan; }
  // Whether the remaining life is capped at the initial life span.
  bool LimitToInitialLifeSpan() const { return _limitToInitialLifeSpan; }

  int BirthYear() const { return _birthYear; }
  void SetBirthYear(int year);
  int Lifespan() const { return _lifespan; }
  void SetLifespan(int lifespan);
  void AddLifespan(int years);
  int Age() const;
  int RemainingLife() const;
  // The highest life span of this life.
  int TopLifespanReached() const { return _topLifespanReached; }
  void SetTopLifespanReached(int lifespan) { _topLifespanReached = lifespan; }

  void SaveObjects(BinaryWriter& writer) const;
  void LoadObjects(BinaryReader& reader, int saveFileVersion);

  Event<int> RemainingLifeChanged;
  // Comes again every year for as long as no life remains.
  Event<LifespanTracker*> LifespanReached;

 protected:
  void OnCreate() override;

 private:
  void Report();

  bool _immortal = false;
  int _initialLifeSpan = 4;
  int _initialAge = 0;
  bool _limitToInitialLifeSpan = false;
  int _birthYear = 0;
  int _lifespan = 0;
  int _topLifespanReached = 0;
};

}  // namespace bw
