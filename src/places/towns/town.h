#pragma once

#include <limits>

#include "places/towns/town_census.h"
#include "places/towns/town_folk.h"
#include "world/nodes/node.h"

namespace bw {

class Callout;
class Hero;
struct TownType;

// A settlement. The improvements beside it decide its type; it has an owner, pays a tribute, takes idols, and
// keeps up to three mates for the hero, who wait hidden below its object. The mates are in
// town_mates.cpp, the record in town_record.cpp.
class Town : public Node {
 public:
  static constexpr int kMaxMates = 3;
  // The hero's home town is a kingdom from this fame on.
  static constexpr int kKingdomFame = 12000;

  explicit Town(const NodeTemplate& nodeTemplate);

  // The towns on the four sides of a node, from the west clockwise.
  static std::vector<Town*> Beside(const Node& node);

  Character* Owner() const;
  void SetOwner(Character* owner);
  bool Haunted() const { return _haunted; }
  void SetHaunted(bool haunted);

  // Null until the town is initialised or its connections are loaded.
  const TownType* GetTownType() const { return _townType; }
  // The type of that name; null, with a warning, when there is none.
  static const TownType* GetTownType(std::string_view name);
  bool IsOfType(std::string_view name) const;
  // The type must outlive the town.
  void SetTownType(const TownType* type);
  virtual void RefreshTownType();

  TownCulture Culture() const { return _standing.culture; }
  int Level() const { return _standing.level; }
  bool HasMonument() const { return _census.Count(NodeType::Monument) > 0; }
  int MatingFameBonus() const { return _matingFameBonus; }
  int BonusCardFlips() const { return _bonusCardFlips; }

  const std::vector<Ref<Hero>>& Mates() const { return _mates; }
  // Lets a chosen mate go: the caller destroys it.
  void RemoveMate(Hero& mate);
  // Fills the open slots with living mates, and sends away those of closed ones.
  virtual void RefreshMates(bool destroyCurrentMates);
  virtual void RefreshMateCountCallout();

  std::string GetTypeName() const override;
  void Initialize() override;
  void OnNewGenerationStarted() override { RefreshMates(/*destroyCurrentMates=*/true); }
  void PlayerEnters() override;
  bool HasAction() override;
  void DoAction() override;

  void SaveObjects(BinaryWriter& writer) const override;
  void LoadObjects(BinaryReader& reader, int saveFileVersion) override;
  void SaveConnections(BinaryWriter& writer) const override;
  void LoadConnections(BinaryReader& reader, int saveFileVersion) override;

  Event<int> MateCountChanged;
  Event<const TownType*> TownTypeChanged;

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnShow() override { RefreshMateCountCallout(); }
  void OnHide() override { RefreshMateCountCallout(); }
  void OnDestroy() override;

  virtual void OnYearChanged(int currentYear);
  virtual void SpawnHero();
  virtual Hero& CreateMate(bool rare);
  // Gives a loaded town its type again. Nothing else changes: no mates, no quest, no announcement.
  virtual void RestoreTownType();

  void SetMateCountLimit(int limit) { _mateCountLimit = limit; }
  // Readies a new mate, and puts it away below the town.
  void Welcome(Hero& mate);
  // Null until the town has first been seen.
  Callout* MateCountCallout() const;
  void ShowOnCallout(int number, bool bounce);

 private:
  void TakeCensus();
  void CompleteCraftingQuest() const;
  bool IsTavernSlot(int index) const { return index < _census.Count(NodeType::Tavern); }
  void Lodge(Hero& mate);
  void DismissExpiredMates(int currentYear);
  bool HasWillingMate() const;
  bool IsOwnedByPlayer() const;
  bool DeservesCrown() const;
  void OnOwnerDied();
  void TakeIdols();

  Ref<Character> _owner;
  int _ownerDeathYear = std::numeric_limits<int>::min();
  bool _haunted = false;
  FolkColors _colors;

  const TownType* _townType = nullptr;
  // A change of type waits to be announced.
  bool _townTransformEvent = false;
  TownCensus _census;
  TownStanding _standing;
  int _matingFameBonus = 0;
  int _bonusCardFlips = 0;

  std::vector<Ref<Hero>> _mates;
  int _mateCountLimit = 0;
  const Sprite* _calloutIcon;
  Ref<Callout> _mateCountCallout;
};

}  // namespace bw
