#pragma once

#include "engine/ui/image.h"

namespace bw {

class LifeBar;
class Node;
class Text;

// The sidebar's page for a place: picture, name, what life it has left, and what it does.
class NodeView : public Widget {
 public:
  NodeView() : Widget(Fill(), InColumn(12, {}, Anchor::Top)) {}

  Node* SelectedNode() const { return _selectedNode; }
  void SetSelectedNode(Node* node);
  void Refresh();
  void PulsePicture();

 protected:
  void OnCreate() override;

 private:
  Ref<Node> _selectedNode;
  Widget* _portrait = nullptr;
  Image* _iconImage = nullptr;
  Text* _nameText = nullptr;
  LifeBar* _lifeBar = nullptr;
  Text* _description = nullptr;
};

}  // namespace bw
