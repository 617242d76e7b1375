#include "places/place_kinds.h"

#include "places/water/oasis.h"
#include "places/water/water.h"
#include "world/border/border_path.h"

namespace bw {

std::unique_ptr<Node> MakePlace(const NodeTemplate& nodeTemplate) {
  switch (nodeTemplate.type) {
    case NodeType::BorderPath: return std::make_unique<BorderPath>(nodeTemplate);
    case NodeType::Oasis: return std::make_unique<Oasis>(nodeTemplate);
    case NodeType::Water:
      return std::make_unique<Water>(nodeTemplate);

      // Towns and their improvements.

      // What is cleared, landmarks, shops and travel.

    default: return std::make_unique<Node>(nodeTemplate);
  }
}

}  // namespace bw
