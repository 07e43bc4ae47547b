/*
 * Shows a special cat spirit's row and carries out its purchase or claim. SetLock either explains
 * the condition and stops, or describes the skill and goes on to SetState and SetInteractive.
 * IsAvailable is the one test behind the button, the badge and the click, so they agree on what
 * can be taken. Take sends a theme's reward to the map and settles the others here, then refreshes
 * the row.
 */
#include "game/ui/rows/special_ghost_view.h"

#include "audio/audio_object.h"
#include "common/event_manager.h"
#include "data/asset_address_util.h"
#include "data/localization/localization_text.h"
#include "data/tables/data_achievement.h"
#include "data/tables/data_special_ghost.h"
#include "engine/app.h"
#include "engine/scene/node.h"
#include "engine/storage/key_value_store.h"
#include "engine/widgets/image.h"
#include "game/currency/purse.h"
#include "game/progress/map/pop_up_map.h"
#include "game/ui/amount_text.h"
#include "game/ui/buttons/colored_button.h"
#include "game/ui/popups/pop_up_ghost.h"
#include "game/ui/rows/offer.h"

namespace game {

using namespace common;
using data::DataSpecialGhost;

namespace {

// The list's pop-up is told to close before the map is told to open.
void GoToMap() {
  EventManager::TriggerEvent(PopUpEventMessage{.Type = typeid(PopUpGhost), .IsOpen = false});
  EventManager::TriggerEvent(PopUpEventMessage{.Type = typeid(PopUpMap), .IsOpen = true});
}

}  // namespace

void SpecialGhostView::Initialize(DataSpecialGhost& data) {
  _dataSpecialGhost = &data;
  // Parsed once here, so that a change in the purse needs no parsing. It reads the price type
  // through the pointer set just above. For other price types _price goes unused.
  if (IsForSale()) _price = ListedIntExpression::StringToList(data.price);
  iconImage->sprite = data::AssetAddressUtil::Load(data.icon_address);
  nameText->SetTextRefresh(data.name_ref);
  button->SetOnClick([this] { Take(); }, true);
  SetLock(data.Level() == DataSpecialGhost::kLocked);
}

void SpecialGhostView::SetLock(bool isLock) {
  iconImage->color = engine::kWhite.WithAlpha(isLock ? kLockedIconAlpha : 1);
  lockObject->SetActive(isLock);
  if (isLock) {
    DescribeCondition();
    ShowLocked(*button);
    _isBadgeActive = false;
  } else {
    DescribeSkill(*descText, *_dataSpecialGhost);
    button->SetLock(false);
    SetState();
  }
}

// Only for a row that is not locked: any level other than unlocked is shown as already owned. The
// done text is cleared first and set again only in that case.
void SpecialGhostView::SetState() {
  button->SetActiveButtonColor(ButtonColor::Green);
  button->SetDoneText();
  if (_dataSpecialGhost->Level() != DataSpecialGhost::kUnlocked) {
    button->SetDoneText("text_special_button_get");
  } else if (IsForSale()) {
    button->SetText(AmountText(IconType::Bell, _dataSpecialGhost->price),
                    "text_special_button_buy");
  } else {
    button->SetText("text_button_claim");
  }
  SetInteractive();
}

void SpecialGhostView::SetInteractive() {
  _isBadgeActive = IsAvailable();
  button->SetInteractive(_isBadgeActive);
  button->SetBadge(_isBadgeActive);
}

// The data is unlocked before the row is redrawn, because SetLock(false) leads to IsAvailable,
// which reads the level.
void SpecialGhostView::Unlock() {
  if (unlockSfx) unlockSfx->Play();
  _dataSpecialGhost->Unlock();
  SetLock(false);
}

// An achievement is named by its title. If none is found under that name, the raw target is shown
// instead. Either way the argument is flagged as a text key.
void SpecialGhostView::DescribeCondition() {
  std::string condition = _dataSpecialGhost->unlock_target;
  if (_dataSpecialGhost->unlock_type == EntityType::Achievement) {
    if (const auto* achievement = data::DataAchievement::Get(condition)) {
      condition = achievement->title;
    }
  }
  descText->SetTextRefresh("text_special_desc_theme", {{condition, true}});
}

bool SpecialGhostView::IsForSale() const {
  return _dataSpecialGhost->price_type == CurrencyType::Bell;
}

// A prize needs only to be unlocked; the purse is consulted just for what is sold for bells.
bool SpecialGhostView::IsAvailable() const {
  return _dataSpecialGhost->Level() == DataSpecialGhost::kUnlocked &&
         (!IsForSale() || CanAfford(CurrencyType::Bell, _price));
}

// A theme's reward is taken on the map. Any other prize that was earned but never arrived is
// handed over here.
void SpecialGhostView::Take() {
  // Tested again at the click, so nothing is spent or granted on a row that is locked, owned or
  // too dear.
  if (!IsAvailable()) return;
  if (_dataSpecialGhost->price_type == CurrencyType::Theme) return GoToMap();
  // The payment and the purchase go into the save as one step, so that it cannot hold one without
  // the other.
  engine::SaveFile().Atomically([this] {
    if (IsForSale()) Spend(CurrencyType::Bell, _price);
    _dataSpecialGhost->Buy();
  });
  // Follows the purchase so that the row reads the new level.
  SetState();
}

}  // namespace game
