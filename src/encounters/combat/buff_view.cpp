/*
 * Shows the equipment bonuses to one stat of a fighter as rows, and rolls their values.
 * CreateBuffViews works out from the wearer's stats and whereabouts which pieces count and gives
 * each of those a row with its range. Roll then draws a value for every row, replaces the range on
 * show and returns the sum. The host keeps plain pointers to its rows, so the list and the child
 * objects must be cleared together.
 */
#include "encounters/combat/buff_view.h"

#include <fmt/format.h>

#include "characters/hero.h"
#include "encounters/readout.h"
#include "engine/base/dice.h"
#include "loot/loot_factory.h"
#include "places/towns/town.h"
#include "ui_kit/theme.h"
#include "world/world_area.h"

namespace bw {
namespace {

constexpr float kRowHeight = 40;

BuffWearer WearerOf(const Character& character) {
  BuffWearer wearer{.strength = character.Strength(), .damage = character.Damage()};
  // Both the area and the node may be null; the wearer then keeps its defaults for them.
  if (const WorldArea* area = character.HostWorldArea()) wearer.area = area->Kind();
  if (const Node* node = character.HostNode()) {
    const bool isPerson = dynamic_cast<const Hero*>(&character) != nullptr;
    // Home depends on the kind of wearer: a town for a Hero, a lair for any other character.
    wearer.atHome = isPerson ? dynamic_cast<const Town*>(node) != nullptr : node->Type() == NodeType::Lair;
  }
  return wearer;
}

}  // namespace

BuffView::BuffView(std::string name, StatBonusType stat, BuffRange range)
    : Image(Sprites::Get("ui/panel_dark"), Sized(kFill, kRowHeight), InRow(6, Insets::Sides(12, 0))),
      _name(std::move(name)),
      _stat(stat),
      _range(range) {}

void BuffView::OnCreate() {
  const TextStyle nameStyle{.size = 18,
                            .color = kit::kCream,
                            .align = TextAlign::Left,
                            .wrap = false,
                            .minSize = kit::kSmallestText};
  kit::Label(*this, "", nameStyle, Fill()).SetText(_name);
  _valueCallout = &Add<Readout>("Value", Sized(kFit, 30), kit::Outlined(21));
  // A fixed bonus appears as one number, such as 5, and a variable one as its range, such as 2-6.
  _valueCallout->Show(LootFactory::GetIcon(_stat), _range.min == _range.max
                                                       ? std::to_string(_range.max)
                                                       : fmt::format("{}-{}", _range.min, _range.max));
}

BuffViewHost::BuffViewHost(StatBonusType stat) : Widget(Sized(kFill, kFit), InColumn(0)), _stat(stat) {}

void BuffViewHost::CreateBuffViews(const Character& character) {
  Clear();
  // A fight hides the damage and armor hosts while strength is rolled, so the host is made visible
  // for its new rows.
  SetVisible(true);
  const BuffWearer wearer = WearerOf(character);
  for (const EquipmentPtr& equipment : character.GetEquipment()) {
    if (!equipment) continue;
    const BuffRange range = BuffOf(equipment->Template(), _stat, wearer);
    // A range equal to the default one means that the piece gives this stat nothing here, so it
    // gets no row.
    if (range != BuffRange{}) AddRow(equipment->GetName(), range);
  }
}

void BuffViewHost::AddRow(std::string name, BuffRange range) {
  _buffViews.push_back(&Add<BuffView>("Buff", std::move(name), _stat, range));
}

void BuffViewHost::Clear() {
  Object().DestroyChildren();
  _buffViews.clear();
}

bool BuffViewHost::NeedsRoll() const {
  return std::ranges::any_of(_buffViews, [](BuffView* row) { return row->Range().min != row->Range().max; });
}

// May be called again and again while the dice rattle: each call replaces the values shown and
// starts its sum from zero. Rows of 2-2 and 1-4, with a 3 drawn for the second, give 5. With no
// rows the sum is 0.
int BuffViewHost::Roll() {
  int sum = 0;
  for (BuffView* row : _buffViews) {
    const int value = Dice::Game().Between(row->Range().min, row->Range().max);
    row->ValueCallout().SetValue(value);
    sum = SaturatingAdd(sum, value);
  }
  return sum;
}

}  // namespace bw
