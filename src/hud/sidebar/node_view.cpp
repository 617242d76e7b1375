/*
 * Fills the sidebar's page for a place from the selected node, which Refresh reads anew on each
 * call. OnCreate has to run first, since it sets the widgets that Refresh writes to.
 */
#include "hud/sidebar/node_view.h"

#include "hud/sidebar/portrait_frame.h"
#include "hud/views/life_bar.h"
#include "world/nodes/node.h"

namespace bw {

void NodeView::SetSelectedNode(Node* node) {
  const bool changed = node != _selectedNode;
  _selectedNode = node;
  Refresh();
  // Selecting the same node again leaves visibility alone, so it doesn't bring back a page that
  // the sidebar has hidden.
  if (changed) SetVisible(node != nullptr);
}

void NodeView::Refresh() {
  // Without a node the old content stays, on a page that SetSelectedNode has hidden.
  if (!_selectedNode) return;
  _iconImage->SetSprite(_selectedNode->InspectionSprite());
  _nameText->SetText(_selectedNode->GetName());
  _description->SetText(_selectedNode->GetDescription());
  _lifeBar->SetVisible(_selectedNode->Life() != nullptr);
  _lifeBar->SetTargetValue(_selectedNode->Life());
}

void NodeView::PulsePicture() { _portrait->Object().Get<Scaler>()->Pulse(); }

void NodeView::OnCreate() {
  const PortraitFrame frame(*this);
  _portrait = &frame.disc;
  _iconImage = &frame.disc.Add<Image>("Image", nullptr, Fill({16, 10, 16, 22}));
  _nameText = &frame.name;
  _lifeBar = &Add<LifeBar>("Life Bar");
  _description = &kit::Label(*this, "", kit::Body(21), Sized(kFill, kFit));
  SetVisible(false);
}

}  // namespace bw
