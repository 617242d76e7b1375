/*
 * Turns the templates in the data folder into nodes and answers questions about a kind of place.
 * FindTemplate loads all templates on first use, and the other functions reach them through it. A
 * new node comes from MakePlace and goes through Assemble, which wraps it in a scene object with
 * the components its template lists. Names, descriptions and movement are asked of specimens,
 * which come from MakePlace alone and are kept.
 */
#include "world/nodes/node_factory.h"

#include "characters/lifespan_tracker.h"
#include "engine/base/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "loot/loot_producer.h"
#include "places/clearable/clearable_node.h"
#include "places/clearable/node_cleared_handler.h"
#include "places/improvements/town_improvement.h"
#include "places/place_kinds.h"
#include "places/water/water.h"
#include "ui_kit/scaler.h"

namespace bw {
namespace {

constexpr ScalerSettings kPulse{.maxScale = 1.2F, .pulseDuration = 0.5F};

template <typename T>
using ByType = std::array<T, kEnumCount<NodeType>>;

const std::optional<NodeTemplate>& FindTemplate(NodeType type) {
  // Nodes hold a reference to their template, so the table is static and does not change once it
  // is filled.
  static const auto templates = [] {
    ByType<std::optional<NodeTemplate>> all;
    for (const Data& file : Data::LoadFolder("data/places")) {
      for (const Data& table : file.Items()) {
        auto& slot = all[ToInt(table.KeyAs<NodeType>())];
        // The check spans all files, so a second table for a kind fails instead of replacing the
        // first by load order.
        if (slot) table.Fail("this kind of place already has a template");
        slot.emplace(table);
      }
    }
    return all;
  }();
  return templates[ToInt(type)];
}

// A node of that kind which is never placed, and only answers questions.
const Node* Specimen(NodeType type) {
  static ByType<std::unique_ptr<Node>> specimens;
  std::unique_ptr<Node>& specimen = specimens[ToInt(type)];
  if (!specimen) {
    // Without a template the slot stays null, so each further question looks again and logs again.
    if (const NodeTemplate* nodeTemplate = NodeFactory::GetTemplate(type))
      specimen = MakePlace(*nodeTemplate);
  }
  return specimen.get();
}

}  // namespace

bool NodeFactory::HasTemplate(NodeType type) { return FindTemplate(type).has_value(); }

const NodeTemplate* NodeFactory::GetTemplate(NodeType type) {
  if (const auto& nodeTemplate = FindTemplate(type)) return &*nodeTemplate;
  Log::Warning("No node template found: Nodes/{}", type);
  return nullptr;
}

Node& NodeFactory::CreateNode(NodeType type) {
  if (const NodeTemplate* nodeTemplate = GetTemplate(type)) return Assemble(MakePlace(*nodeTemplate));
  Log::Warning("The node template is missing. Creating an empty node instead.");
  // The kind Empty must have a template: value() throws if it has none.
  return Assemble(MakePlace(FindTemplate(NodeType::Empty).value()));
}

Node& NodeFactory::Assemble(std::unique_ptr<Node> node) {
  // Taken now, because the pointer is empty once the node is attached.
  Node& made = *node;
  const NodeTemplate& nodeTemplate = made.Template();
  Scene::Build(Scene::Root(), nodeTemplate.data.Key(), [&](SceneObject& object) {
    object.Add<SpriteRenderer>(nodeTemplate.sprite);
    object.Add<Scaler>(kPulse);
    if (nodeTemplate.life) object.Add<LifespanTracker>(*nodeTemplate.life);
    if (nodeTemplate.cleared) object.Add<NodeClearedHandler>(*nodeTemplate.cleared);
    if (nodeTemplate.producer) LootProducer::AddTo(object, *nodeTemplate.producer);
    // The node is created after the parts that it sets up, and before the one that watches it.
    object.Attach(std::move(node));
    if (nodeTemplate.improvement) object.Add<TownImprovement>(*nodeTemplate.improvement);
  });
  return made;
}

std::string NodeFactory::GetName(NodeType type) {
  const Node* specimen = Specimen(type);
  // GetName would not do here: for a kind with random names it reads the object's name, and a
  // specimen has no object.
  return specimen ? specimen->GetTypeName() : "";
}

std::string NodeFactory::GetDescription(NodeType type) {
  const Node* specimen = Specimen(type);
  return specimen ? specimen->GetDescription() : "";
}

const Sprite* NodeFactory::GetIcon(NodeType type) {
  const NodeTemplate* nodeTemplate = GetTemplate(type);
  return nodeTemplate ? nodeTemplate->sprite : nullptr;
}

bool NodeFactory::BlocksMovement(NodeType type) {
  const Node* specimen = Specimen(type);
  // A cast of null gives null, so a kind without a template does not block. A clearable kind
  // blocks only if it needs more than 0 strength.
  const auto* clearable = dynamic_cast<const ClearableNode*>(specimen);
  return dynamic_cast<const Water*>(specimen) || (clearable && clearable->RequiredStrength() > 0);
}

}  // namespace bw
