/*
 * Fills a template from one table: defaults and sub-tables first, then the keys that override
 * them.
 */
#include "world/nodes/node_template.h"

namespace bw {
namespace {

// An empty sub-table still counts as present, so the component is added; only a missing key leaves
// it out.
std::optional<Data> SubTable(const Data& table, std::string_view key) {
  return table.Has(key) ? std::optional(table[key]) : std::nullopt;
}

}  // namespace

NodeTemplate::NodeTemplate(const Data& table)
    : data(table),
      type(table.KeyAs<NodeType>()),
      nameKey("Node/" + table.Key()),
      descriptionKey(nameKey + " Description"),
      life(SubTable(table, "Life")),
      cleared(SubTable(table, "Cleared")),
      producer(SubTable(table, "Producer")),
      improvement(SubTable(table, "Improvement")) {
  table.Read("Sprite", sprite);
  // The description key is already built from the default, so a NameKey of its own does not change
  // it.
  table.Read("NameKey", nameKey);
  table.Read("DescriptionKey", descriptionKey);
  table.Read("HalloweenNameKey", halloweenNameKey);
  table.Read("HalloweenDescriptionKey", halloweenDescriptionKey);
  table.Read("EnterTextKey", enterTextKey);
  table.Read("Enterable", enterable);
  table.Read("AddRandomName", addRandomName);
  table.Read("TownImprovement", townImprovement);
}

}  // namespace bw
