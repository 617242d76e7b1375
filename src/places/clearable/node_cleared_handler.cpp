/*
 * Chooses a node's sprite by its state, its variation and the current holiday. Initialize draws
 * the variation for a new node and LoadObjects restores a saved one; until one of them has run,
 * RefreshSprite does nothing. SetCleared then changes the state, redraws and tells the listeners.
 */
#include "places/clearable/node_cleared_handler.h"

#include <algorithm>

#include "core/holiday.h"
#include "engine/base/dice.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/binary.h"
#include "engine/storage/data.h"
#include "ui_kit/scaler.h"
#include "world/nodes/node.h"

namespace bw {

NodeClearedHandler::NodeClearedHandler(const Data& table) {
  table.Read("InitialSprites", _everyday.initial);
  table.Read("ClearedSprites", _everyday.cleared);
  table.Read("HalloweenInitialSprites", _halloween.initial);
  table.Read("HalloweenClearedSprites", _halloween.cleared);
  table.Read("ChristmasInitialSprites", _christmas.initial);
  table.Read("ChristmasClearedSprites", _christmas.cleared);
}

void NodeClearedHandler::Initialize() {
  // Without everyday sprites there is no range to draw a variation from, so the node stays
  // uninitialized and keeps the sprite it has.
  if (!_everyday.IsComplete()) return;
  // The variation is saved, so it comes from the game's dice although it is only seen.
  _variationIndex = Dice::Game().Index(_everyday.initial);
  _initialized = true;
  RefreshSprite();
}

void NodeClearedHandler::SetSprites(std::vector<const Sprite*> initial, std::vector<const Sprite*> cleared) {
  _everyday = {std::move(initial), std::move(cleared)};
}

void NodeClearedHandler::RefreshSprite() {
  const Look& look = CurrentLook();
  if (!_initialized || !look.IsComplete()) return;
  const auto& sprites = _cleared ? look.cleared : look.initial;
  // The index was drawn for the everyday look, and a holiday look may have fewer sprites: index 4
  // among 3 sprites shows the last one, at 2.
  GetNode().Renderer().SetSprite(sprites[std::min<std::size_t>(_variationIndex, sprites.size() - 1)]);
}

void NodeClearedHandler::SetCleared(bool cleared) {
  // Setting the same state again neither pulses nor raises the event.
  if (cleared == _cleared) return;
  _cleared = cleared;
  GetNode().GetScaler().Pulse();
  RefreshSprite();
  // Raised last, so listeners find the flag and the sprite already changed.
  if (cleared) NodeCleared.Raise(&GetNode());
}

void NodeClearedHandler::SaveObjects(BinaryWriter& writer) const {
  writer.WriteUInt8(_variationIndex);
  writer.WriteBool(_cleared);
}

void NodeClearedHandler::LoadObjects(BinaryReader& reader, int /*saveFileVersion*/) {
  _variationIndex = reader.ReadUInt8();
  _cleared = reader.ReadBool();
  _initialized = true;
  RefreshSprite();
}

const NodeClearedHandler::Look& NodeClearedHandler::CurrentLook() const {
  const Holiday holiday = HolidayHelper::CurrentHoliday();
  if (holiday == Holiday::Halloween && _halloween.IsComplete()) return _halloween;
  if (holiday == Holiday::Christmas && _christmas.IsComplete()) return _christmas;
  return _everyday;
}

Node& NodeClearedHandler::GetNode() const { return *Object().Get<Node>(); }

}  // namespace bw
