/*
 * Lists the themes and keeps the saved state of the second one, which locks or opens the map's
 * button. Every change of that state goes through SetState, which saves it, updates the row and
 * the button, and starts or stops listening for enhancements. Those events move the state on:
 * through CheckUnlock while locked, and straight from OnEnhance after the first visit. Initialize
 * must have made the rows before anything that reaches them through GetView.
 */
#include "game/progress/map/pop_up_map.h"

#include "common/event_manager.h"
#include "data/localization/localization.h"
#include "data/tables/data_deco.h"
#include "data/tables/data_ghost.h"
#include "data/tables/data_special_ghost.h"
#include "data/tables/data_theme.h"
#include "engine/app.h"
#include "engine/core/errors.h"
#include "engine/storage/key_value_store.h"
#include "engine/tween/tweens.h"
#include "game/field/themes.h"
#include "game/progress/map/pop_up_reward.h"
#include "game/progress/map/theme_view.h"
#include "game/progress/tutorial/tutorial_manager.h"
#include "game/ui/buttons/default_button.h"

namespace game {
namespace {

using namespace common;
using namespace data;
using namespace engine;

constexpr int kLastGhostOfFirstTheme = 10;

// A saved value outside -1 to 2 is reported and read as locked, from where SetState checks the
// unlock condition again.
int LoadState() {
  const int state = SaveFile().GetInt(PopUpMap::kStateKey, PopUpMap::kLocked);
  if (state >= PopUpMap::kLocked && state <= PopUpMap::kSettled) return state;
  SaveFile().ReportBadValue(PopUpMap::kStateKey);
  return PopUpMap::kLocked;
}

}  // namespace

// Needs at least two themes, in the order of their ids from 1, because GetView finds a row by its
// place. The rows' callbacks keep the theme pointers, so the themes must outlive them.
void PopUpMap::Initialize(const std::vector<DataTheme*>& dataThemes,
                          std::function<void(int)> onClick) {
  popUpReward->Initialize();
  for (DataTheme* theme : dataThemes) {
    ThemeView& view = themeViewTemplate.Instantiate(*content);
    view.Initialize(
        *theme, [onClick, theme] { onClick(theme->id); }, [this, theme] { OfferReward(*theme); });
    // The row has to be in the list before SetProgress looks it up.
    _themeViews.push_back(&view);
    SetProgress(theme->id);
  }
  const DataTheme& second = *dataThemes.at(kSecondTheme - 1);
  _unlockCond = {second.unlock_type, second.unlock_target, second.unlock_level};
  PopUp::Initialize();
  // Comes last because it may unlock the second theme at once, which needs the rows and the
  // condition.
  SetState(LoadState());
}

void PopUpMap::Open() {
  PopUp::Open();
  SetScrollPosition();
  TutorialManager::Instance()->NextStep(EventTutorialType::Map, 0);
  SetProgress(_theme);
}

void PopUpMap::Close() {
  PopUp::Close();
  for (ThemeView* view : _themeViews) view->SetBubbleClose();
}

void PopUpMap::Close(bool isChange) {
  if (isChange) {
    tween::Restart(changeAnimationId);
  } else {
    Close();
  }
}

void PopUpMap::SetProgress(int theme) {
  const auto [state, ratio] = DataTheme::GetProgress(theme);
  GetView(theme).SetProgress(state, ratio);
  RefreshBadge();
}

void PopUpMap::SetEarnText(int theme, const std::string& amount) {
  GetView(theme).SetEarnText(amount);
}

void PopUpMap::SetCurrentTheme(int theme) {
  // Only the first visit counts, so a later one cannot take a settled theme back to visited.
  if (theme == kSecondTheme && _theme2State == kUnlocked) SetState(kVisited);
  // Deselecting first keeps the row selected when the same theme is set again.
  GetView(_theme).SetTheme(false);
  _theme = theme;
  GetView(_theme).SetTheme(true);
}

ThemeView& PopUpMap::GetView(int theme) const { return *_themeViews.at(theme - 1); }

void PopUpMap::SetState(int state) {
  _theme2State = state;
  SaveFile().Set(kStateKey, state);
  GetView(kSecondTheme).SetState(state);
  openButton->SetInteractive(state != kLocked);
  RefreshBadge();

  // Locked waits for the unlock condition and visited for a new ghost; the other two states have
  // nothing to wait for.
  if (state == kLocked || state == kVisited) {
    EventManager::StartListening(this, &PopUpMap::OnEnhance);
  } else {
    EventManager::StopListening(this, &PopUpMap::OnEnhance);
  }
  if (state == kLocked) {
    openButton->SetOnClick([this] { ToastUnlockCondition(); }, false);
    // The target may have reached its level already, and then no event would come. This can call
    // SetState again, so nothing may follow it here.
    CheckUnlock(_unlockCond.Type, _unlockCond.Target, TargetLevel());
  } else if (state == kUnlocked) {
    TutorialManager::Instance()->CheckEventTutorials(EventTutorialType::Map);
  }
}

void PopUpMap::CheckUnlock(EntityType type, const std::string& target, int level) {
  if (type == _unlockCond.Type && target == _unlockCond.Target && level >= _unlockCond.Level) {
    SetState(kUnlocked);
  }
}

void PopUpMap::SetScrollPosition() { content->position = Vec2{0}; }

void PopUpMap::OnEnhance(const EnhanceEventMessage& message) {
  if (_theme2State == kLocked) return CheckUnlock(message.Type, message.NameRef, message.Level);
  // Ghost 11 reaching level 1 settles the theme, while ghost 10 does not at any level.
  const bool hasMovedIn =
      message.Type == EntityType::Ghost && message.ID > kLastGhostOfFirstTheme && message.Level > 0;
  if (_theme2State == kVisited && hasMovedIn) SetState(kSettled);
}

// Either a theme to visit or a reward to take; the end of one must not hide the other.
void PopUpMap::RefreshBadge() {
  bool hasNews = _theme2State == kUnlocked;
  for (const DataTheme* theme : DataTheme::GetAll()) {
    hasNews |= theme->State() == DataTheme::kCleared;
  }
  // While the map is locked even a waiting reward shows no badge.
  openButton->SetBadge(hasNews && _theme2State != kLocked);
}

// Only ghosts and decorations can be unlock targets; another type throws.
int PopUpMap::TargetLevel() const {
  if (_unlockCond.Type == EntityType::Ghost) return DataGhost::Get(_unlockCond.Target)->Level();
  if (_unlockCond.Type == EntityType::Deco) return DataDeco::Get(_unlockCond.Target)->Level();
  ThrowOutOfRange("unlock_type", _unlockCond.Type);
}

void PopUpMap::ToastUnlockCondition() const {
  const std::string text = Localization::Format(
      "text_desc_lock",
      {{.text = _unlockCond.Target, .isKey = true}, {std::to_string(_unlockCond.Level)}});
  EventManager::TriggerEvent(ToastEventMessage{.ToastType = ToastType::Text, .Text = text});
}

void PopUpMap::OfferReward(DataTheme& theme) {
  DataSpecialGhost& ghost = *DataSpecialGhost::Get(kThemeReward);
  popUpReward->Open(theme.name_ref, ghost.icon_address, ghost.name_ref, [this, &ghost, &theme] {
    Close();
    // The purchase and the taken mark are saved together, so that neither is kept without the
    // other.
    SaveFile().Atomically([&] {
      ghost.Buy();
      theme.SetState(DataTheme::kRewardTaken);
    });
  });
}

}  // namespace game
