/*
 * Draws one row for an entity with levels and passes its purchases on. The refresh is a chain: for
 * an open row SetLock calls SetState, which ends in SetInteractive, while a locked row is finished
 * within SetLock. The currency that pays for the levels also selects the row's style, and the
 * style names the other currency, the one the entity yields. Initialize stores the type and the
 * data before anything else, because the rest reads them.
 */
#include "game/ui/rows/entity_view.h"

#include "audio/audio_object.h"
#include "data/localization/localization_text.h"
#include "data/tables/entity_data.h"
#include "data/tables/progress_row.h"
#include "engine/core/format.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "game/progress/tutorial/tutorial_names.h"
#include "game/progress/tutorial/tutorial_object.h"
#include "game/ui/amount_text.h"
#include "game/ui/buttons/hold_down_button.h"
#include "game/ui/hud/ui_manager.h"
#include "game/ui/rows/offer.h"

namespace game {

using common::CurrencyType;
using engine::Vec2;

namespace {

constexpr Vec2 kLevelOnGauge{0, 15};
constexpr Vec2 kLevelAlone{0, 0};

// What tells the rows of the two lists apart.
struct RowStyle {
  // What the entity produces, not what its levels cost.
  CurrencyType yield;
  std::string_view gainColor;
  const char* description;
  float iconSize;
  // The icon shifts when the gauge appears: a decoration's y goes from -6 to 6, a cat spirit's
  // from 10 to 16.
  Vec2 iconAlone;
  Vec2 iconOverGauge;
};

constexpr RowStyle kDecoration{.yield = CurrencyType::Fish,
                               .gainColor = UIManager::FishColorCode,
                               .description = "text_desc_fish_per_sec",
                               .iconSize = 100,
                               .iconAlone = {0, -6},
                               .iconOverGauge = {0, 6}};
constexpr RowStyle kCatSpirit{.yield = CurrencyType::Heart,
                              .gainColor = UIManager::HeartColorCode,
                              .description = "text_desc_heart_per_pop",
                              .iconSize = 120,
                              .iconAlone = {0, 10},
                              .iconOverGauge = {0, 16}};

// Keyed by the price: hearts buy decorations, which yield fish. Any other currency gets the
// cat-spirit style.
const RowStyle& StyleOf(CurrencyType price) {
  return price == CurrencyType::Heart ? kDecoration : kCatSpirit;
}

}  // namespace

void EntityView::Initialize(CurrencyType type, data::IEntityData& data) {
  _type = type;
  _dataEntity = &data;
  if (data.NameRef() == taught::kGhost)
    TutorialObject::Attach(upgradeBtn->GetNode(), widget::kGhostUpgrade);

  const RowStyle& style = StyleOf(type);
  iconImage->sprite = data.GetIcon();
  iconImage->GetNode().size = Vec2{style.iconSize};
  nameText->SetTextRefresh(data.NameRef());
  levelGauge->color = UIManager::GetColor(style.yield);

  SetLock(data.Level() == data::ProgressRow::kLocked);
  upgradeBtn->SetBadge(false);
  upgradeBtn->SetOnClick([this] { LevelUp(); }, true);
}

// The locked branch sets the texts, the button and the badge flag itself, since it reaches neither
// SetState nor SetInteractive.
void EntityView::SetLock(bool isLock) {
  iconImage->color = engine::kWhite.WithAlpha(isLock ? kLockedIconAlpha : 1);
  lockObject->SetActive(isLock);
  if (!isLock) {
    descText->SetTextRefresh(StyleOf(_type).description);
    upgradeBtn->SetLock(false);
    SetState();
    return;
  }
  PlacePortrait();
  levelText->SetText("");
  amountText->SetText("");
  // The flag marks an argument that is itself a text key: the target's name is looked up, the
  // level goes in as it is.
  descText->SetTextRefresh("text_desc_lock", {{_dataEntity->UnlockTarget(), true},
                                              {std::to_string(_dataEntity->UnlockLevel()), false}});
  ShowLocked(*upgradeBtn);
  _isBadgeActive = false;
}

void EntityView::SetState() {
  PlacePortrait();
  levelText->SetText(LevelText(*_dataEntity));
  ShowAmount();
  // At the maximum the done text takes the place of a price, so ShowLevelUp is skipped. Below it
  // the done text is cleared, as a pooled row may still carry one from its last entity.
  if (_dataEntity->IsMaxLevel()) {
    upgradeBtn->SetActiveButtonColor(ButtonColor::Green);
    upgradeBtn->SetDoneText("text_button_level_max");
  } else {
    if (IsBuilt(*_dataEntity)) levelGauge->fillAmount = GaugeFill(*_dataEntity);
    upgradeBtn->SetDoneText();
    ShowLevelUp(*upgradeBtn, *_dataEntity, _type);
  }
  SetInteractive();
}

void EntityView::SetInteractive() {
  _isBadgeActive = CanLevelUp(*_dataEntity, _type);
  upgradeBtn->SetInteractive(_isBadgeActive);
}

void EntityView::LevelUp() {
  levelUpParticle->StopAndClear();
  upgradeParticle->StopAndClear();
  // Decided before the purchase, because afterwards the entity would answer for its new level.
  // Building the entity plays the level-up effect even if that step is an upgrade interval.
  const bool isUpgrade = IsBuilt(*_dataEntity) && _dataEntity->IsUpgradeInterval();
  (isUpgrade ? upgradeParticle : levelUpParticle)->Play();
  BuyLevel(*upgradeBtn, *_dataEntity);
}

// The level may be past the one waited for: if the row waits for level 10 of its target, 9 returns
// false, while 10 and 12 unlock it. The row's own lock is not looked at here, so that is for the
// caller to know.
bool EntityView::CheckUnlock(std::string_view targetName, int targetLevel) {
  if (_dataEntity->UnlockTarget() != targetName || targetLevel < _dataEntity->UnlockLevel()) {
    return false;
  }
  if (unlockSfx) unlockSfx->Play();
  ForcedUnlock();
  return true;
}

// The data must be unlocked first: SetLock(false) runs down to CanLevelUp, which refuses an entity
// whose level is still locked.
void EntityView::ForcedUnlock() {
  _dataEntity->Unlock();
  SetLock(false);
}

// The gauge shows only between building and the maximum level. The icon and the level text move
// with it, so all three are set from the same condition.
void EntityView::PlacePortrait() {
  const RowStyle& style = StyleOf(_type);
  const bool hasGauge = IsBuilt(*_dataEntity) && !_dataEntity->IsMaxLevel();
  levelGaugeBox->SetActive(hasGauge);
  iconImage->GetNode().position = hasGauge ? style.iconOverGauge : style.iconAlone;
  levelText->GetNode().position = hasGauge ? kLevelOnGauge : kLevelAlone;
}

// A built entity shows its value followed by the coloured gain, one not yet built its icon and the
// gain, and one at the maximum its value alone. The colour tag is left open because the gain is
// the last thing in the text.
void EntityView::ShowAmount() {
  const RowStyle& style = StyleOf(_type);
  const common::IconType icon = IconOf(style.yield);
  std::string text = IsBuilt(*_dataEntity)
                         ? ValueText(icon, _dataEntity->CurrentValue().FormattedValue())
                         : AmountText(icon, "");
  if (!_dataEntity->IsMaxLevel()) {
    text += engine::Format("<color={0}> + {1}", style.gainColor,
                           _dataEntity->IncreaseValue().FormattedValue());
  }
  amountText->SetText(std::move(text));
}

}  // namespace game
