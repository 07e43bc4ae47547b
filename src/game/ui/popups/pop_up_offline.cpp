#include "game/ui/popups/pop_up_offline.h"

#include <utility>

#include "common/event_manager.h"
#include "data/localization/localization_text.h"
#include "data/tables/data_config.h"
#include "engine/core/format.h"
#include "engine/scene/stage.h"
#include "game/currency/purse.h"
#include "game/game_manager.h"
#include "game/ui/amount_text.h"
#include "game/ui/buttons/default_button.h"
#include "services/ads/ad_mediation_init.h"
#include "services/analytics/analytics_logger.h"

namespace game {

using namespace common;
using namespace engine;

void PopUpOffline::Open(int h, int m, const Groups& fishAmount, const Groups& heartAmount) {
  _offer = Offer{fishAmount, heartAmount, data::DataConfig::Get("offline_ad_weight")};

  dateAmountText->SetTextRefresh("text_offline_message",
                                 {{Format("{0:D2}", h)}, {Format("{0:D2}", m)}});
  fishAmountText->SetText(ValueText(IconType::Fish, ListedIntExpression::ListToString(fishAmount)));
  heartAmountText->SetText(
      ValueText(IconType::Heart, ListedIntExpression::ListToString(heartAmount)));
  weightText->SetText(Format("X{0}", _offer->adWeight));
  for (DefaultButton* choice : {button, adButton}) {
    choice->SetInteractive(true);
    choice->OnActiveClick = [this, isAd = choice == adButton] { Close(isAd); };
  }
  Open();
}

void PopUpOffline::Close(bool isAd) {
  if (!_offer) return;
  services::AnalyticsLogger::LogEvent(services::AnalyticsEvent::OnOfflineReward,
                                      {"Type", isAd ? "Ad" : "None"});
  Pay(*std::exchange(_offer, std::nullopt), isAd);
  Close();
}

void PopUpOffline::Pay(Offer offer, bool isAd) {
  if (isAd) {
    ListedIntExpression::MulValue(offer.fish, offer.adWeight);
    ListedIntExpression::MulValue(offer.hearts, offer.adWeight);
  }
  const Vec2 start = (isAd ? adButton : button)->GetNode().WorldPosition();
  EventManager::TriggerEvent(DropsListEventMessage{
      .CurrencyType = CurrencyType::Fish, .StartPos = start, .Amount = offer.fish});
  EventManager::TriggerEvent(DropsListEventMessage{
      .CurrencyType = CurrencyType::Heart, .StartPos = start, .Amount = offer.hearts});

  if (isAd) {
    if (auto* ads = Stage::Current().Find<services::AdMediationInit>()) ads->CallShowRewardedAd();
  }
  GameManager::Instance()->StartDelivery();
}

void PopUpOffline::CreditPendingOffer() {
  const std::optional<Offer> offer = std::exchange(_offer, std::nullopt);
  if (!offer) return;
  Earn(CurrencyType::Fish, offer->fish);
  Earn(CurrencyType::Heart, offer->hearts);
}

}  // namespace game
