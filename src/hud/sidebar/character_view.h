#pragma once

#include <array>

#include "engine/ui/widget.h"
#include "loot/loot_types.h"

namespace bw {

class Character;
class CharacterPreview;
class LootCalloutTarget;
class Text;

// The sidebar's page for a character: portrait, name, life, stats, traits and items.
class CharacterView : public Widget {
 public:
  CharacterView() : Widget(Sized(kFill, kFit), InColumn(6)) {}

  Character* SelectedCharacter() const { return _selectedCharacter; }
  void SetSelectedCharacter(Character* character);

  // Lets the hero drop the item in slot 0 or 1.
  void OnItemClicked(int index);
  void PulsePortrait();

  // Where loot flies to. Null for a stat that has no place here.
  LootCalloutTarget* StatTarget(StatBonusType stat) const { return _statTargets[ToInt(stat)]; }
  LootCalloutTarget& TraitTarget(int index) const { return *_traitTargets.at(index); }
  LootCalloutTarget& ItemTarget(int index) const { return *_itemTargets.at(index); }

 protected:
  void OnCreate() override;

 private:
  void BuildPortrait();
  void BuildStats();
  void BuildSlots();
  void OnSelectedPropertyChanged(std::string_view propertyName);

  Ref<Character> _selectedCharacter;
  Widget* _portrait = nullptr;
  CharacterPreview* _characterPreview = nullptr;
  Text* _traitsLabel = nullptr;
  std::array<LootCalloutTarget*, kEnumCount<StatBonusType>> _statTargets{};
  std::array<LootCalloutTarget*, 2> _traitTargets{};
  std::array<LootCalloutTarget*, 2> _itemTargets{};
};

}  // namespace bw
