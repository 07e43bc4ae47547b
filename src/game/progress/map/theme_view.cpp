/*
 * Fills one map row from a DataTheme and lets its owner change single parts of it later.
 * Initialize has to come first: it sets the name, picture and progress, then leaves the row either
 * playable, with a click handler, or locked through ShowAsUnplayable. ShowIncome is the switch
 * both paths share between the income line and the plain one.
 */
#include "game/progress/map/theme_view.h"

#include "common/event_manager.h"
#include "data/asset_address_util.h"
#include "data/localization/localization_text.h"
#include "data/tables/data_theme.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "game/progress/map/pop_up_map.h"
#include "game/progress/map/theme_progress.h"
#include "game/ui/amount_text.h"
#include "game/ui/buttons/default_button.h"

namespace game {

using namespace common;
using namespace data;

void ThemeView::Initialize(const DataTheme& dataTheme, std::function<void()> onClick,
                           std::function<void()> onGet) {
  nameText->SetTextRefresh(dataTheme.name_ref);
  themeImage->sprite = AssetAddressUtil::Load(dataTheme.icon_address);
  themeProgress->Initialize(dataTheme.id, std::move(onGet));
  button->SetBadge(false);
  // A theme without an unlock type gets no click handler: `onClick` is dropped here, while `onGet`
  // has already gone to themeProgress.
  if (dataTheme.unlock_type == EntityType::None) return ShowAsUnplayable();

  // The second theme starts without income and gains it once SetState receives kSettled.
  ShowIncome(dataTheme.id != PopUpMap::kSecondTheme);
  lockIcon->SetActive(false);
  button->SetOnClick(std::move(onClick));
  button->SetInteractive(true);
  // The row offers a move until SetTheme(true) marks it as the current theme.
  SetTheme(false);
}

void ThemeView::SetState(int state) {
  button->SetBadge(state == PopUpMap::kUnlocked);
  if (state == PopUpMap::kSettled) ShowIncome(true);
}

void ThemeView::SetProgress(int state, float ratio) { themeProgress->SetProgress(state, ratio); }

void ThemeView::SetBubbleClose() { themeProgress->SetBubbleClose(); }

void ThemeView::SetEarnText(const std::string& amount) {
  earnText->SetText(GainText(IconType::Heart, amount));
}

void ThemeView::SetTheme(bool isCurrent) {
  buttonImage->sprite = isCurrent ? buttonImageYellow : buttonImageMint;
  buttonText->SetTextRefresh(isCurrent ? "text_map_button_location" : "text_map_button_move");
}

void ThemeView::ShowAsUnplayable() {
  // Runs before the text below is set, because ShowIncome writes descText too and would replace
  // the clear condition.
  ShowIncome(false);
  descText->SetTextRefresh("text_map_clear_condition",
                           {{.text = "theme_amusement", .isKey = true}});
  buttonImage->sprite = buttonImageGray;
  buttonText->SetTextRefresh("text_map_button_ready");
  lockIcon->SetActive(true);
  button->SetInteractive(false);
  button->OnInactiveClick = [] {
    EventManager::TriggerEvent(ToastEventMessage{
        .ToastType = ToastType::Text, .Text = Localization::ToText("text_map_no_entry")});
  };
}

void ThemeView::ShowIncome(bool hasIncome) {
  descText->SetTextRefresh(hasIncome ? "text_map_desc" : "text_map_new");
  for (engine::Node* part : {ellipsisText, earnTag, circleArrow}) part->SetActive(hasIncome);
}

}  // namespace game
