/*
 * Counts tomb taps towards a combo and runs the paid super fever. Initialize has to come first, as
 * it sets the combo target and starts the listeners. From then on tap events drive OnTombTap, and
 * the booster popup calls Super, which pays and starts Fever. The fever state lives outside the
 * manager, where a static getter reads it, and SetFever is its only writer. The booster is
 * refreshed when the fever switches or the bells or tickets change.
 */
#include "game/field/tomb/combo_fever_manager.h"

#include "audio/audio_object.h"
#include "common/event_manager.h"
#include "data/tables/data_config.h"
#include "engine/text/text.h"
#include "engine/text/typewriter.h"
#include "game/currency/purse.h"
#include "game/field/deco/mirror_ball.h"
#include "game/field/tomb/tomb_manager.h"
#include "game/game_manager.h"
#include "game/ui/buttons/fever_button.h"
#include "game/ui/hud/tomb_gauge.h"
#include "game/ui/popups/pop_up_booster.h"
#include "services/analytics/analytics_logger.h"

namespace game {

using namespace common;
using namespace engine;
using data::DataConfig;

namespace {

struct FeverState {
  // Holds only None or Super. A combo belongs to a single tap and is passed on as tapType instead.
  ComboFeverType type = ComboFeverType::None;
};

bool HasTicket() { return CanAfford(CurrencyType::Ticket, {1}); }

}  // namespace

ComboFeverType ComboFeverManager::CurrentComboFeverType() { return RunLocal<FeverState>().type; }

void ComboFeverManager::Initialize() {
  mirrorBall->SetActive(false);
  EventManager::StartListening(this, &ComboFeverManager::OnTombTap);
  EventManager::StartListening(this, &ComboFeverManager::OnBellOrTicketChange);

  _targetComboCount = static_cast<int>(DataConfig::Get("combo_count"));
  _comboAmount = static_cast<int>(DataConfig::Get("combo_amount"));
  _superCount = ConfiguredAmount("super_count");
  _superDuration = DataConfig::Get("super_duration");

  tombGauge->Initialize(_targetComboCount);
  mainBGM->Play();
  popUpBooster->Initialize(ListedIntExpression::ListToString(_superCount), [this] { Super(); });
  feverButton->SetInteractive(true);
  feverButton->SetOnClick([this] { popUpBooster->Open(); }, /*isActiveClick=*/true);
  // The listener hears only of later changes, so the first state is set here.
  SetBoosterInteractive();
}

void ComboFeverManager::OnDisable() {
  EventManager::StopListening(this, &ComboFeverManager::OnTombTap);
  EventManager::StopListening(this, &ComboFeverManager::OnBellOrTicketChange);
}

void ComboFeverManager::OnTombTap(const TombTapEventMessage& message) {
  _currentComboCount += message.TapAmount;
  ComboFeverType tapType = CurrentComboFeverType();
  if (_currentComboCount >= _targetComboCount) {
    // Taps beyond the target are not carried over: with a target of 50, a count of 49 and a tap
    // worth 3, the next combo starts from 0.
    _currentComboCount = 0;
    comboText->SetText("Combo!");
    comboReveal->Reveal();
    EventManager::TriggerEvent(ComboFeverEventMessage{
        .Type = ComboFeverType::Combo, .Amount = _comboAmount, .IsOn = true});
    // During a super fever a combo still shows its text and sends its event, but the tap stays a
    // Super one and the start sound is left out.
    if (!IsSuperFever()) {
      comboStartSfx->Play();
      tapType = ComboFeverType::Combo;
    }
  }
  tombManager->OnTombTouch(tapType);
  tombGauge->Count(_currentComboCount, IsSuperFever());
}

void ComboFeverManager::OnBellOrTicketChange(const CurrencyChangeEventMessage& message) {
  if (message.Type == CurrencyType::Bell || message.Type == CurrencyType::Ticket)
    SetBoosterInteractive();
}

bool ComboFeverManager::CanBuyFever() const {
  // A ticket is enough by itself; bells matter only without one, and a running fever rules out
  // both.
  return !IsSuperFever() && (HasTicket() || CanAfford(CurrencyType::Bell, _superCount));
}

void ComboFeverManager::SetBoosterInteractive() {
  if (HasTicket()) {
    const ListedInt& tickets = GameManager::Instance()->GetCurrency(CurrencyType::Ticket);
    popUpBooster->SetInteractive(CurrencyType::Ticket, CanBuyFever(), tickets.FormattedValue());
  } else {
    popUpBooster->SetInteractive(CurrencyType::Bell, CanBuyFever(), "");
  }
}

void ComboFeverManager::Super() {
  // Asked again at the moment of purchase, since the popup's state dates from the last refresh.
  if (!CanBuyFever()) return;
  const CurrencyType currency = HasTicket() ? CurrencyType::Ticket : CurrencyType::Bell;
  services::AnalyticsLogger::LogEvent(services::AnalyticsEvent::OnBooster,
                                      {"Type", std::string(Name(currency))});
  // The amount is settled before Spend runs, so using up the last ticket cannot switch the price
  // to bells.
  Spend(currency, HasTicket() ? Groups{1} : _superCount);
  Fever();
}

// Super does not await this task, which lasts as long as the gauge drains.
Task ComboFeverManager::Fever() {
  boosterBGM->Play();
  boosterStartSfx->Play();
  SetFever(true);
  mirrorBall->SetActive(true);
  mirrorBall->PlayOn();

  // Fixed at the start: 30 seconds with a bonus of 1.5 make 45, and a bonus that changes during
  // the fever counts from the next one.
  const float duration = _superDuration * _bonusFeverDuration;
  feverButton->SetCountdown(duration);
  // A theme switch cuts the drain short, and the fever ends as usual.
  co_await tombGauge->Fever(duration, _themeCancelToken);

  mirrorBall->PlayOff();
  mirrorBall->SetActive(false);
  mainBGM->Play();
  SetFever(false);
}

void ComboFeverManager::SetFever(bool isOn) {
  // Written before the refresh and the event, so that whoever asks for the fever type in response
  // gets the new one.
  RunLocal<FeverState>().type = isOn ? ComboFeverType::Super : ComboFeverType::None;
  SetBoosterInteractive();
  EventManager::TriggerEvent(ComboFeverEventMessage{.Type = ComboFeverType::Super, .IsOn = isOn});
}

void ComboFeverManager::OnBonusSuperFeverDurationChange(float weight) {
  _bonusFeverDuration = weight;
  popUpBooster->OnBonusSuperFeverDurationChange(weight);
}

void ComboFeverManager::OnBonusAutoTouchSpeedChange(float weight) {
  popUpBooster->OnBonusAutoTouchSpeedChange(weight);
}

}  // namespace game
