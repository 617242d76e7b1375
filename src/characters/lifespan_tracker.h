#pragma once

#include "engine/scene/component.h"

namespace bw {

class BinaryReader;
class BinaryWriter;
class Data;

// What a template says about a life. Its keys, all optional, are these names in PascalCase.
struct LifeSettings {
  bool immortal = false;
  int initialLifeSpan = 4;
  int initialAge = 0;
  bool limitToInitialLifeSpan = false;
};

void ReadValue(const Data& data, LifeSettings& settings);

// A life measured in the game's years, for a character or an improvement. The life span is the age at which
// the owner dies, not the years it has left; damage, healing and repairs all change it.
class LifespanTracker : public Component {
 public:
  explicit LifespanTracker(const LifeSettings& settings = {}) : _settings(settings) {}
  explicit LifespanTracker(const Data& data);

  // Starts a new life.
  void Initialize(int lifespan, int age);

  // An immortal does not age: its life span is its hit points.
  bool Immortal() const { return _settings.immortal; }
  void SetImmortal(bool immortal) { _settings.immortal = immortal; }
  int InitialLifeSpan() const { return _settings.initialLifeSpan; }
  // Whether the remaining life is capped at the initial life span.
  bool LimitToInitialLifeSpan() const { return _settings.limitToInitialLifeSpan; }

  int BirthYear() const { return _birthYear; }
  void SetBirthYear(int year);
  int Lifespan() const { return _lifespan; }
  void SetLifespan(int lifespan);
  void AddLifespan(int years);
  // Lets a life that is over last one more year. Raises nothing.
  void Reprieve();
  int Age() const;
  int RemainingLife() const;
  bool IsOver() const { return _lifespan <= 0 || RemainingLife() <= 0; }
  // The highest life span of this life.
  int TopLifespanReached() const { return _topLifespanReached; }

  void SaveObjects(BinaryWriter& writer) const;
  void LoadObjects(BinaryReader& reader, int saveFileVersion);

  Event<int> RemainingLifeChanged;
  // Comes again every year for as long as no life remains.
  Event<LifespanTracker*> LifespanReached;

 protected:
  void OnCreate() override;

 private:
  void Report();

  LifeSettings _settings;
  int _birthYear = 0;
  int _lifespan = 0;
  int _topLifespanReached = 0;
};

}  // namespace bw
