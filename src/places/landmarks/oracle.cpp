/*
 * Takes letters from the hero one at a time. DoAction accepts a letter, completes its quest if it
 * has one and shows a random message; closing that message calls DoAction again, and the action is
 * reported complete only when no letter is found.
 */
#include "places/landmarks/oracle.h"

#include "characters/player.h"
#include "core/game_manager.h"
#include "engine/base/dice.h"
#include "engine/text/localization.h"
#include "loot/equipment.h"
#include "quests/quest.h"
#include "ui_kit/message_box.h"

namespace bw {

Oracle::Oracle(const NodeTemplate& nodeTemplate) : ProducingPlace(nodeTemplate) {
  nodeTemplate.data.Read("MessageKeys", _messageKeys);
  if (_messageKeys.empty()) _messageKeys = {"Oracle Wisdom Message 1"};
}

bool Oracle::HasAction() { return ThePlayer().HasEquipment(EquipmentType::Letter); }

// Comes round again after each answer, until no letter is left.
void Oracle::DoAction() {
  const EquipmentPtr letter = ThePlayer().GetEquipment(EquipmentType::Letter);
  if (!letter) {
    ReportActionComplete();
    return;
  }
  // The new host node is announced to the place that tracks the letter, which lets go of it if
  // this is its delivery target.
  letter->SetHostNode(this);
  if (letter->GetQuest()) letter->GetQuest()->SetComplete(true);
  ThePlayer().RemoveLoot(letter);
  MessageBox::Show({.title = Localize("Oracle Wisdom Title"),
                    .message = Localize(Dice::Game().Pick(_messageKeys)),
                    .icon = InspectionSprite(),
                    .closedCallback = [oracle = Ref(this)] {
                      if (oracle) oracle->DoAction();
                    }});
}

}  // namespace bw
