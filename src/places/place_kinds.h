#pragma once

#include <memory>

namespace bw {

class Node;
struct NodeTemplate;

// A node of the class that plays the template's kind. It has no object yet.
std::unique_ptr<Node> MakePlace(const NodeTemplate& nodeTemplate);

}  // namespace bw
