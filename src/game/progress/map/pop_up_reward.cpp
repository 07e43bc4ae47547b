/*
 * Fills and shows the reward dialog, and keeps the claim callback until Close runs it.
 */
#include "game/progress/map/pop_up_reward.h"

#include <utility>

#include "data/asset_address_util.h"
#include "data/localization/localization_text.h"
#include "engine/widgets/image.h"
#include "game/ui/buttons/default_button.h"

namespace game {

void PopUpReward::Open(const std::string& stageName, const std::string& iconAddress,
                       const std::string& name, std::function<void()> onClick) {
  descText->SetTextRefresh("text_reward_desc", {{.text = stageName, .isKey = true}});
  rewardIcon->sprite = data::AssetAddressUtil::Load(iconAddress);
  rewardName->SetTextRefresh(name);
  _onClick = std::move(onClick);
  button->SetInteractive(true);
  button->SetOnClick([this] { Close(); });
  PopUp::Open();
}

void PopUpReward::Close() {
  PopUp::Close();
  // Emptied before the call, so closing again, even from within the claim, cannot run it twice.
  if (const auto claim = std::exchange(_onClick, nullptr)) claim();
}

}  // namespace game
