#pragma once

#include <memory>
#include <string>

#include "world/nodes/node.h"

namespace bw {

// Makes places from the templates in assets/data/places, and answers questions about a kind without making
// one. A kind that has no template is logged, and gives the defaults. Blueprint::Of knows the prices.
class NodeFactory {
 public:
  // Whether the kind is ever placed; asking logs nothing.
  static bool HasTemplate(NodeType type);
  static const NodeTemplate* GetTemplate(NodeType type);

  // A node that stands nowhere yet: WorldArea::PlaceNode takes it. An Empty one for a kind without a
  // template.
  static Node& CreateNode(NodeType type);
  // The same with another class than the kind's own, whose constructor takes the template and `args`.
  template <typename T, typename... Args>
  static T& CreateNodeAs(NodeType type, Args&&... args) {
    return static_cast<T&>(Assemble(std::make_unique<T>(*GetTemplate(type), std::forward<Args>(args)...)));
  }

  static std::string GetName(NodeType type);
  static std::string GetDescription(NodeType type);
  static const Sprite* GetIcon(NodeType type);
  // Water, and what takes strength to clear.
  static bool BlocksMovement(NodeType type);

 private:
  static Node& Assemble(std::unique_ptr<Node> node);
};

}  // namespace bw
