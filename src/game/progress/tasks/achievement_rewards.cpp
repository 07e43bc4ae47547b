/*
 * Pays out an achievement's reward by its type and tells the caller when the grade may advance.
 * Costumes and tickets are granted first and then shown in the box, so `onGiven` doesn't wait for
 * the box; a special ghost is granted in the box's callback, and `onGiven` goes with it. The
 * callbacks refer to the pop-ups and table rows directly, so those must outlive the box's showing,
 * while the AchievementRewards itself need not.
 */
#include "game/progress/tasks/achievement_rewards.h"

#include "common/event_manager.h"
#include "data/tables/data_achievement.h"
#include "data/tables/data_costume.h"
#include "data/tables/data_special_ghost.h"
#include "engine/app.h"
#include "engine/storage/key_value_store.h"
#include "game/currency/purse.h"
#include "game/progress/tutorial/tutorial_manager.h"
#include "game/ui/popups/pop_up.h"
#include "game/ui/popups/pop_up_box.h"

namespace game {
namespace {

using namespace common;
using namespace data;

void GiveCostume(DataCostume& costume, PopUpBox& box) {
  costume.Buy(true);
  box.OpenBox(costume.icon_address, costume.name_ref, [&costume, &box] {
    EventManager::TriggerEvent(DropsEventMessage{.CurrencyType = CurrencyType::Costume,
                                                 .StartPos = box.PopPos(),
                                                 .IconAddress = costume.icon_address});
  });
}

void GiveTickets(int count, PopUpBox& box, PopUp& list) {
  Earn(CurrencyType::Ticket, ListedIntExpression::FromInt(count));
  box.OpenBox("IconAtlas[icon_ticket_02]", "text_ticket_name", [count, &box, &list] {
    EventManager::TriggerEvent(DropsEventMessage{
        .CurrencyType = CurrencyType::Ticket, .StartPos = box.PopPos(), .Amount = count});
    TutorialManager& tutorials = *TutorialManager::Instance();
    // The list stays open when this tutorial is already clear; otherwise it closes before the
    // tutorial is checked.
    if (tutorials.EventTutorialsClear(EventTutorialType::Ticket)) return;
    list.Close();
    tutorials.CheckEventTutorials(EventTutorialType::Ticket);
  });
}

void GiveSpecialGhost(DataSpecialGhost& ghost, PopUpBox& box, PopUp& list,
                      std::function<void()> onGiven) {
  // `onGiven` is captured by copy, because the caller's own may be gone when the box calls back.
  box.OpenBox(ghost.icon_address, ghost.name_ref, [&ghost, &list, onGiven] {
    list.Close();
    // The ghost and the grade that `onGiven` saves go into one batch, so that neither is stored
    // without the other.
    engine::SaveFile().Atomically([&] {
      ghost.Unlock();
      ghost.Buy();
      onGiven();
    });
  });
}

}  // namespace

void AchievementRewards::Give(const DataAchievement& achievement, engine::Vec2 start,
                              const std::function<void()>& onGiven) const {
  switch (achievement.RewardType()) {
    case CurrencyType::Bell:
      EventManager::TriggerEvent(DropsEventMessage{.CurrencyType = CurrencyType::Bell,
                                                   .StartPos = start,
                                                   .Amount = achievement.RewardValue()});
      break;
    case CurrencyType::Costume:
      GiveCostume(*DataCostume::Get(achievement.RewardName()), box);
      break;
    case CurrencyType::Ticket: GiveTickets(achievement.RewardValue(), box, list); break;
    case CurrencyType::SpecialGhost:
      // Returns past the shared `onGiven` below, which would advance the grade too early and then
      // a second time.
      return GiveSpecialGhost(*DataSpecialGhost::Get(achievement.RewardName()), box, list, onGiven);
    default: break;
  }
  onGiven();
}

}  // namespace game
