/*
 * Makes the sidebar's tabs, which stand for a character or a node and can be selected. The base
 * class handles the look and offers a content area, which each kind of tab fills with a preview or
 * an icon. Both kinds follow the end of their target and raise TabTargetDestroyed, leaving it to
 * the listener to deal with the tab.
 */
#include "hud/sidebar/inspection_tab.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "hud/sidebar/character_preview.h"
#include "world/nodes/node.h"

namespace bw {
namespace {

constexpr float kTabWidth = 74;
constexpr float kSelectedHeight = 68;
constexpr float kUnselectedHeight = 62;
constexpr Color kUnselectedTint{0.75F, 0.75F, 0.75F};

}  // namespace

InspectionTab::InspectionTab() : Button(nullptr, Sized(kTabWidth, kUnselectedHeight)) {}

// Needs the content area, so it can be called only once OnCreate has run. A selected tab is 68
// high instead of 62 and loses its grey tint.
void InspectionTab::SetSelected(bool selected) {
  _selected = selected;
  Face().SetSprite(Sprites::Get(selected ? "ui/tab_selected" : "ui/tab"));
  SetFrame(Sized(kTabWidth, selected ? kSelectedHeight : kUnselectedHeight));
  _content->Object().SetTint(selected ? kWhite : kUnselectedTint);
}

void InspectionTab::OnCreate() {
  Button::OnCreate();
  _content = &Face().Add("Content", At(Anchor::Top, {54, 54}, {0, -5}));
  // Gives the new tab its sprite and tint, which the constructor leaves open.
  SetSelected(false);
}

void CharacterInspectionTab::SetTargetCharacter(Character* character) {
  if (character == _targetCharacter) return;
  if (_targetCharacter) _targetCharacter->Died.Unsubscribe(this);
  _targetCharacter = character;
  _characterPreview->SetTargetCharacter(character);
  // The hero's death raises nothing, so the hero's tab doesn't report its target as gone.
  if (character && character != &ThePlayer())
    character->Died.Subscribe(this, [this] { TabTargetDestroyed.Raise(); });
}

// Empty while the tab has no target, so callers must check before they use the position.
std::optional<Vec2> CharacterInspectionTab::TargetPosition() const {
  return _targetCharacter ? std::optional(_targetCharacter->Object().Position()) : std::nullopt;
}

void CharacterInspectionTab::OnCreate() {
  InspectionTab::OnCreate();
  _characterPreview = &Content().Add<CharacterPreview>("Portrait", Fill(), 60);
}

void NodeInspectionTab::SetTargetNode(Node* node) {
  // The picture of the same node changes when it is cleared.
  _icon->SetSprite(node ? node->InspectionSprite() : nullptr);
  // The same node is subscribed to already; going on would gain nothing but a needless new
  // subscription.
  if (node == _targetNode) return;
  // Otherwise the end of a node that this tab no longer shows would still raise the event.
  if (_targetNode) _targetNode->Destroyed.Unsubscribe(this);
  _targetNode = node;
  if (node) node->Destroyed.Subscribe(this, [this] { TabTargetDestroyed.Raise(); });
}

std::optional<Vec2> NodeInspectionTab::TargetPosition() const {
  return _targetNode ? std::optional(_targetNode->Position()) : std::nullopt;
}

void NodeInspectionTab::OnCreate() {
  InspectionTab::OnCreate();
  // Starts without a sprite; SetTargetNode sets it, and takes it away again for null.
  _icon = &Content().Add<Image>("Icon");
}

}  // namespace bw
