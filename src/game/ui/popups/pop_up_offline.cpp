/*
 * Offers fish and hearts for time away, plainly or multiplied for an ad. Open writes the offer to
 * the save file before showing it, and that saved entry, not the open panel, decides whether it
 * can still be paid. A tap runs Close(bool), which reads the offer, logs the choice, forgets the
 * entry, pays and closes. CreditPendingOffer settles an untaken offer by adding the plain amounts
 * straight to the purse, with no drops and no ad.
 */
#include "game/ui/popups/pop_up_offline.h"

#include <utility>

#include "common/event_manager.h"
#include "data/localization/localization_text.h"
#include "data/tables/data_config.h"
#include "engine/app.h"
#include "engine/core/format.h"
#include "engine/scene/stage.h"
#include "engine/storage/key_value_store.h"
#include "game/currency/purse.h"
#include "game/game_manager.h"
#include "game/ui/amount_text.h"
#include "game/ui/buttons/default_button.h"
#include "services/ads/ad_mediation_init.h"
#include "services/analytics/analytics_logger.h"

namespace game {

using namespace common;
using namespace engine;

namespace {

constexpr char kMinutesKey[] = "offlineOfferMinutes";
constexpr char kFishKey[] = "offlineOfferFish";
constexpr char kHeartKey[] = "offlineOfferHeart";

}  // namespace

void PopUpOffline::Open(int h, int m, const Groups& fishAmount, const Groups& heartAmount) {
  // Hours and minutes are stored as one number, so 2 h 5 min becomes 125. This key also marks that
  // an offer exists.
  SaveFile().Set(kMinutesKey, h * 60 + m);
  SaveFile().Set(kFishKey, fishAmount);
  SaveFile().Set(kHeartKey, heartAmount);
  // Kept for Pay, so the factor applied is the one shown on the panel.
  _adWeight = data::DataConfig::Get("offline_ad_weight");

  dateAmountText->SetTextRefresh("text_offline_message",
                                 {{Format("{0:D2}", h)}, {Format("{0:D2}", m)}});
  fishAmountText->SetText(ValueText(IconType::Fish, ListedIntExpression::ListToString(fishAmount)));
  heartAmountText->SetText(
      ValueText(IconType::Heart, ListedIntExpression::ListToString(heartAmount)));
  weightText->SetText(Format("X{0}", _adWeight));
  for (DefaultButton* choice : {button, adButton}) {
    choice->SetInteractive(true);
    choice->OnActiveClick = [this, isAd = choice == adButton] { Close(isAd); };
  }
  Open();
}

void PopUpOffline::Close(bool isAd) {
  std::optional<Offer> offer = PendingOffer();
  // After the first tap the entry is gone, so a second one stops here without logging or paying.
  if (!offer) return;
  services::AnalyticsLogger::LogEvent(services::AnalyticsEvent::OnOfflineReward,
                                      {"Type", isAd ? "Ad" : "None"});
  // The tap's changes are written together: the pieces that carry the offer are saved as owed in
  // the write that forgets it.
  Forget();
  Pay(*std::move(offer), isAd);
  Close();
}

std::optional<PopUpOffline::Offer> PopUpOffline::PendingOffer() const {
  // The minutes key alone decides whether there is an offer; the two amounts have zero as their
  // fallback.
  if (!SaveFile().Has(kMinutesKey)) return std::nullopt;
  return Offer{.minutes = SaveFile().GetInt(kMinutesKey, 0, 0),
               .fish = ReadAmount(kFishKey, {0}),
               .hearts = ReadAmount(kHeartKey, {0})};
}

void PopUpOffline::Pay(Offer offer, bool isAd) {
  if (isAd) {
    ListedIntExpression::MulValue(offer.fish, _adWeight);
    ListedIntExpression::MulValue(offer.hearts, _adWeight);
  }
  // Both kinds of drops start from the button that was tapped.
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
  const std::optional<Offer> offer = PendingOffer();
  if (!offer) return;
  // The amounts were already read into a local copy, so deleting the entry first leaves them
  // intact, and a further call finds nothing to credit.
  Forget();
  Earn(CurrencyType::Fish, offer->fish);
  Earn(CurrencyType::Heart, offer->hearts);
}

void PopUpOffline::Forget() {
  for (const char* key : {kMinutesKey, kFishKey, kHeartKey}) SaveFile().Delete(key);
}

}  // namespace game
