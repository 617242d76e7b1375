/*
 * Shows one character at a time and lets the player drop the hero's items. OnCreate builds the
 * widgets once; SetSelectedCharacter then points their data bindings, the preview and the
 * subscriptions at another character. Most values reach their widgets through the bindings, while
 * changes of traits also pass through OnSelectedPropertyChanged, which hides empty slots. The
 * callout targets gathered while building tell the rest of the game where loot should fly.
 */
#include "hud/sidebar/character_view.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "hud/sidebar/character_preview.h"
#include "hud/sidebar/portrait_frame.h"
#include "hud/views/gender_view.h"
#include "hud/views/life_bar.h"
#include "hud/views/life_view.h"
#include "hud/views/loot_view.h"
#include "hud/views/stat_view.h"
#include "loot/callouts/loot_callout_target.h"
#include "ui_kit/data_binding.h"
#include "ui_kit/tooltip.h"

namespace bw {
namespace {

constexpr float kSlotSize = 62;

// A heading over two slots. Returns the heading.
Text& AddSlotPair(Widget& parent, std::string term, const std::string& property,
                  std::array<LootCalloutTarget*, 2>& targets) {
  Widget& column = kit::Column(parent, Sized(kFit, kFit), 0, Anchor::Left);
  // As wide as the two slots below with the gap between them: 2 * 62 + 6 = 130.
  Text& heading = kit::Label(column, std::move(term), kit::Heading(19), Sized(2 * kSlotSize + 6, 28));
  Widget& row = kit::Row(column, Sized(kFit, kSlotSize), 6);
  for (std::size_t i = 0; i < targets.size(); ++i) {
    // Properties count from 1 and the array from 0: targets[0] belongs to "Trait1" or "Item1". The
    // name serves both for the widget and for the property it shows.
    const std::string name = property + std::to_string(i + 1);
    targets[i] =
        &row.Add<LootView>(name, Sized(kSlotSize, kSlotSize), name).Object().Add<LootCalloutTarget>();
  }
  return heading;
}

}  // namespace

// Selecting the same character again returns at once, which keeps the view from subscribing twice.
// Null is allowed: it clears the bindings and hides the view.
void CharacterView::SetSelectedCharacter(Character* character) {
  if (character == _selectedCharacter) return;
  // The former character must let go of this view first, or its changes would still switch the
  // trait slots of the new one.
  if (_selectedCharacter) {
    _selectedCharacter->PropertyChanged.Unsubscribe(this);
    _selectedCharacter->Died.Unsubscribe(this);
  }
  _selectedCharacter = character;
  for (DataBinding* binding : Object().GetAllInChildren<DataBinding>()) binding->SetSource(character);
  if (character) {
    character->PropertyChanged.Subscribe(
        this, [this](std::string_view name, const std::any& /*value*/) { OnSelectedPropertyChanged(name); });
    // Comes after the subscription, so that the report also reaches OnSelectedPropertyChanged and
    // sets the trait slots for this character.
    character->ReportPropertyValues();
    // Death empties only the portrait. The character stays selected until someone selects another
    // or null.
    character->Died.Subscribe(this, [this] { _characterPreview->SetTargetCharacter(nullptr); });
  }
  _characterPreview->SetTargetCharacter(character);
  SetVisible(character != nullptr);
}

void CharacterView::OnItemClicked(int index) {
  // The items of other characters can be looked at but not dropped. While a tooltip is open, a
  // click drops nothing.
  if (_selectedCharacter != &ThePlayer() || TooltipWindow::IsOpen()) return;
  // Not in the middle of a move or an action, which may count on the item.
  if (GameManager::Instance().WaitingForPlayerMove()) ThePlayer().DropItem(index);
}

// The Scaler has to come with the portrait frame, as BuildPortrait adds none.
void CharacterView::PulsePortrait() { _portrait->Object().Get<Scaler>()->Pulse(); }

void CharacterView::OnCreate() {
  BuildPortrait();
  BuildStats();
  BuildSlots();
  SetVisible(false);
}

void CharacterView::BuildPortrait() {
  // The frame only holds references to the widgets it made in this view, so they can be kept after
  // it goes out of scope.
  const PortraitFrame frame(*this);
  _portrait = &frame.disc;
  _characterPreview = &frame.disc.Add<CharacterPreview>("Portrait", At(Anchor::Center, {0, 0}, {0, 4}), 194);
  frame.name.Object().Add<TextBinding>("Name");
  frame.head.Add<GenderView>("Gender", At(Anchor::TopRight, {40, 40}));
}

void CharacterView::BuildStats() {
  SceneObject& life = Add<LifeBar>("Life Bar").GetLifeView().Object();
  // Only Lifespan and the three stats below get a target. The entries of the others stay null,
  // which StatTarget passes on.
  _statTargets[ToInt(StatBonusType::Lifespan)] = &life.Add<LootCalloutTarget>();

  Widget& row = kit::Row(*this, Sized(kFill, kFit), 6);
  for (const StatBonusType stat : {StatBonusType::Strength, StatBonusType::Damage, StatBonusType::Money}) {
    SceneObject& slot = row.Add<StatView>(std::string(EnumName(stat)), stat, Sized(kFill, 88)).Object();
    slot.Add<Scaler>(ScalerSettings{.maxScale = 1.08F, .pulseDuration = 0.5F});
    _statTargets[ToInt(stat)] = &slot.Add<LootCalloutTarget>();
  }
}

void CharacterView::BuildSlots() {
  Widget& row = kit::Row(*this, Sized(kFill, kFit), 16);
  // This heading is kept because its parent is the column of the whole pair, which is how the pair
  // gets hidden.
  _traitsLabel = &AddSlotPair(row, "Traits", "Trait", _traitTargets);
  AddSlotPair(row, "Items", "Item", _itemTargets);
  for (int i = 0; i < std::ssize(_itemTargets); ++i) {
    // The index is copied into the handler: the slot of "Item1" passes 0 and that of "Item2"
    // passes 1.
    _itemTargets[i]->Object().Get<Widget>()->Clicked.Subscribe(this, [this, i] { OnItemClicked(i); });
  }
}

// Looks at both traits whichever of them changed, since the pair as a whole depends on both. With
// only the second trait set, the first slot goes, and the second stays with the heading.
void CharacterView::OnSelectedPropertyChanged(std::string_view propertyName) {
  if (!propertyName.starts_with("Trait")) return;
  const bool first = _selectedCharacter->Trait1() != nullptr;
  const bool second = _selectedCharacter->Trait2() != nullptr;
  _traitTargets[0]->Object().SetActive(first);
  _traitTargets[1]->Object().SetActive(second);
  // The whole pair goes, so that the items move to the middle.
  _traitsLabel->Object().Parent()->SetActive(first || second);
}

}  // namespace bw
