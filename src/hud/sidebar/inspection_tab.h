#pragma once

#include "engine/ui/control.h"

namespace bw {

class Character;
class CharacterPreview;
class Node;

// One of the sidebar's tabs.
class InspectionTab : public Button {
 public:
  InspectionTab();

  bool Selected() const { return _selected; }
  void SetSelected(bool selected);

  // Where in the world its target is, if it has one.
  virtual std::optional<Vec2> TargetPosition() const = 0;

  Event<> TabTargetDestroyed;

 protected:
  void OnCreate() override;

  // Holds the tab's picture.
  Widget& Content() const { return *_content; }

 private:
  bool _selected = false;
  Widget* _content = nullptr;
};

// The tab of the hero or of somebody else on the inspected node.
class CharacterInspectionTab : public InspectionTab {
 public:
  Character* TargetCharacter() const { return _targetCharacter; }
  void SetTargetCharacter(Character* character);
  std::optional<Vec2> TargetPosition() const override;

 protected:
  void OnCreate() override;

 private:
  Ref<Character> _targetCharacter;
  CharacterPreview* _characterPreview = nullptr;
};

// The tab of the inspected node itself.
class NodeInspectionTab : public InspectionTab {
 public:
  Node* TargetNode() const { return _targetNode; }
  void SetTargetNode(Node* node);
  std::optional<Vec2> TargetPosition() const override;

 protected:
  void OnCreate() override;

 private:
  Ref<Node> _targetNode;
  Image* _icon = nullptr;
};

}  // namespace bw
