/*
 * Starts the field's managers, then acts as the hub between them and the event bus: each handler
 * picks the managers that a message concerns by its type. The current theme lives here and in the
 * save file, and a change of theme cancels the old theme's token before the managers get their new
 * data. Offline earnings are worked out from the managers' normal rates and either paid at once or
 * offered in a pop-up. Most switches throw on a value they don't list, so a new enum value needs a
 * case here.
 */
#include "game/field/entity_manager.h"

#include "common/event_manager.h"
#include "data/tables/data_deco.h"
#include "data/tables/data_ghost.h"
#include "data/tables/data_special_ghost.h"
#include "data/tables/data_theme.h"
#include "data/tables/data_tomb.h"
#include "engine/app.h"
#include "engine/core/errors.h"
#include "engine/storage/key_value_store.h"
#include "game/currency/purse.h"
#include "game/field/deco/deco_manager.h"
#include "game/field/ghost/ghost_manager.h"
#include "game/field/offline_income.h"
#include "game/field/themes.h"
#include "game/field/tomb/combo_fever_manager.h"
#include "game/field/tomb/tomb_manager.h"
#include "game/field/visitors/ghost_delivery.h"
#include "game/field/visitors/grave_rat.h"
#include "game/progress/map/pop_up_map.h"
#include "game/ui/hud/quick_view.h"
#include "game/ui/popups/pop_up_offline.h"
#include "services/analytics/analytics_logger.h"

namespace game {

using namespace common;
using namespace data;
using namespace engine;

namespace {

constexpr char kThemeKey[] = "currentTheme";

// Returns the stored theme, or the first playable one if nothing is stored. A value outside the
// range is reported and also replaced by the first. Only the two ends are compared, so
// kPlayableThemes has to be in ascending order without gaps.
int SavedTheme() {
  const int theme = SaveFile().GetInt(kThemeKey, kPlayableThemes.front());
  if (theme >= kPlayableThemes.front() && theme <= kPlayableThemes.back()) return theme;
  SaveFile().ReportBadValue(kThemeKey);
  return kPlayableThemes.front();
}

void LogAcquisition(const EnhanceEventMessage& message) {
  using services::AnalyticsEvent;
  const auto send = [&](AnalyticsEvent event) {
    services::AnalyticsLogger::LogEvent(event, {"ID", message.NameRef});
  };
  // Tomb and Theme match none of these, so their first level sends no event.
  if (message.Type == EntityType::Deco) send(AnalyticsEvent::GetDeco);
  if (message.Type == EntityType::Ghost) send(AnalyticsEvent::GetGhost);
  if (message.Type == EntityType::SpecialGhost) send(AnalyticsEvent::GetSpecialGhost);
  if (message.Type == EntityType::Costume) send(AnalyticsEvent::GetCostume);
}

}  // namespace

void EntityManager::Initialize() {
  // Comes first so that CurrentTheme() is already right while the managers start. It also writes
  // the theme back, which replaces a bad stored value.
  SetCurrentTheme(SavedTheme());
  comboFeverManager->Initialize();
  tombManager->Initialize();
  decoManager->Initialize(DataDeco::GetAll());
  ghostManager->Initialize(DataGhost::GetAll(), DataSpecialGhost::GetAll());

  // Subscribed after the four managers are initialized, so no message is routed to one that isn't
  // ready.
  EventManager::StartListening(this, &EntityManager::CheckComboFever);
  EventManager::StartListening(this, &EntityManager::OnEnhance);
  EventManager::StartListening(this, &EntityManager::OnDropMessage);
  EventManager::StartListening(this, &EntityManager::OnCurrencyChange);
  EventManager::StartListening(this, &EntityManager::OnBonusChange);
  EventManager::StartListening(this, &EntityManager::OnCurrencyEarnForSkill);

  InitializeMap();
  // Calls SetTheme directly because ChangeTheme would find the theme equal to _currentTheme and
  // set nothing up.
  SetTheme(_currentTheme);
  // After the subscriptions, which carry the costumes' bonuses to the managers.
  tombManager->InitializeCostume();
  graveRat->Initialize();
  ghostDelivery->Initialize();
}

void EntityManager::InitializeMap() {
  popUpMap->Initialize(DataTheme::GetAll(), [this](int theme) { ChangeTheme(theme); });
  for (const int theme : kPlayableThemes) {
    ListedInt& hearts = ghostManager->GetHeartPerTimeForTheme(theme);
    // The callback keeps a reference to ghostManager's own number, which must therefore stay in
    // place for as long as it can be updated. `theme` is copied, as the loop variable ends with
    // each round.
    hearts.SetUpdate(
        [this, theme, &hearts] { popUpMap->SetEarnText(theme, hearts.FormattedValue()); });
  }
}

void EntityManager::ChangeTheme(int theme) {
  // Compared before SetTheme overwrites _currentTheme; the map still needs the answer when it
  // closes.
  const bool isChange = theme != _currentTheme;
  if (isChange) SetTheme(theme);
  popUpMap->Close(isChange);
}

void EntityManager::SetTheme(int theme) {
  popUpMap->SetCurrentTheme(theme);
  // The order matters: cancelling ends the work tied to the old theme, and the token fetched
  // afterwards serves the new one. Fetched earlier, it would be cancelled before the new theme
  // could use it.
  _themeCancellation.Cancel();
  const CancellationToken token = _themeCancellation.Token();
  comboFeverManager->SetToken(token);
  tombManager->SetToken(token);
  SetCurrentTheme(theme);

  const auto& decos = DataDeco::Get(theme);
  const auto& ghosts = DataGhost::Get(theme);
  // The tomb's row is fetched without a theme, unlike the ghosts and decorations.
  quickView->SetTheme(*DataTomb::Get(), ghosts, decos);
  decoManager->SetTheme(theme, decos);
  ghostManager->SetTheme(theme, ghosts, token);
}

// Sets the field and the save together, so that the next start opens the theme last shown.
void EntityManager::SetCurrentTheme(int theme) {
  _currentTheme = theme;
  SaveFile().Set(kThemeKey, theme);
}

void EntityManager::GetOfflineReward(WallTime last) {
  // Uses the normal rates, so a super fever running at this moment doesn't raise the offline pay.
  OfflineIncome income = ComputeOfflineIncome(
      WallNow() - last, {.fishPerTap = tombManager->FishPerTap(),
                         .fishPerSec = decoManager->FishPerSec(),
                         .heartPerPop = ghostManager->HeartPerPop(),
                         .ghostCount = ghostManager->GetCollectedGhostCount()});
  // An offer not yet taken covers the absences before this one, and the two are offered as one.
  if (const std::optional<PopUpOffline::Offer> open = popUpOffline->PendingOffer()) {
    // Forces the pop-up even if the latest absence was short; otherwise the sum of both would be
    // paid while the old offer was still open.
    income.isLong = true;
    income.counted += std::chrono::minutes(open->minutes);
    ListedIntExpression::AddValue(income.fish, open->fish);
    ListedIntExpression::AddValue(income.hearts, open->hearts);
  }
  // A short absence is credited without asking.
  if (!income.isLong) {
    Earn(CurrencyType::Fish, income.fish);
    Earn(CurrencyType::Heart, income.hearts);
    return;
  }
  if (ListedIntExpression::IsEmpty(income.fish) && ListedIntExpression::IsEmpty(income.hearts))
    return;
  // `counted` is in seconds. A pending offer of 90 minutes plus 10 new ones gives 6000 seconds, so
  // 100 minutes, and opens as 1 hour 40.
  const int minutes = static_cast<int>(income.counted.count() / 60);
  popUpOffline->Open(minutes / 60, minutes % 60, income.fish, income.hearts);
}

void EntityManager::SuperFeverOn() {
  tombManager->SuperFeverOn();
  decoManager->SuperFeverOn();
  ghostManager->SuperFeverOn();
}

void EntityManager::SuperFeverOff() {
  tombManager->SuperFeverOff();
  decoManager->SuperFeverOff();
  ghostManager->SuperFeverOff();
}

void EntityManager::UnlockAll(EntityType type) {
  switch (type) {
    case EntityType::Ghost: return ghostManager->UnlocKAll();
    case EntityType::Deco: return decoManager->UnlocKAll();
    default: ThrowOutOfRange("type", type);
  }
}

void EntityManager::UnlockTheme2() { popUpMap->SetState(0); }

void EntityManager::StartDelivery() { ghostDelivery->StartDelivery(); }

void EntityManager::StartGraveRat() { graveRat->StartGraveRat(); }

void EntityManager::CheckComboFever(const ComboFeverEventMessage& message) {
  switch (message.Type) {
    // Only the super fever uses IsOn; a combo message passes on its Amount alone.
    case ComboFeverType::Super: return message.IsOn ? SuperFeverOn() : SuperFeverOff();
    case ComboFeverType::Combo: tombManager->ComboOn(message.Amount); return;
    default: ThrowOutOfRange("Type", message.Type);
  }
}

void EntityManager::OnEnhance(const EnhanceEventMessage& message) {
  // Both managers get every message, whatever its type, and run before the quick view searches for
  // the lowest prices below.
  decoManager->OnEnhance(message);
  ghostManager->OnEnhance(message);
  // Level 1 is the acquisition itself, so later upgrades aren't logged.
  if (message.Level == 1) LogAcquisition(message);

  switch (message.Type) {
    // A tomb upgrade needs the same fish price search as a ghost's, hence the fall through.
    case EntityType::Tomb: tombManager->OnEnhanceTomb(); [[fallthrough]];
    case EntityType::Ghost: return quickView->FindLowestFishPriceEntity(false);
    case EntityType::Deco: return quickView->FindLowestHeartPriceEntity();
    case EntityType::SpecialGhost: return;
    case EntityType::Costume: return tombManager->OnEnhanceCostume(message);
    case EntityType::Theme: return popUpMap->SetProgress(message.ID);
    default: ThrowOutOfRange("Type", message.Type);
  }
}

void EntityManager::OnDropMessage(const DropsEventMessage& message) {
  if (message.CurrencyType != CurrencyType::Fish) return;
  // Each unit becomes one fish, so an Amount of 3 pops three, and zero or less pops none.
  for (int i = 0; i < message.Amount; ++i) {
    tombManager->PopFish(message.StartPos, /*forcedGold=*/true, /*isGrave=*/true);
  }
}

void EntityManager::OnCurrencyChange(const CurrencyChangeEventMessage& message) {
  switch (message.Type) {
    case CurrencyType::Fish:
      tombManager->OnCurrencyChange();
      return ghostManager->OnCurrencyChange(message.Type);
    case CurrencyType::Heart: return decoManager->OnCurrencyChange();
    case CurrencyType::Bell:
      ghostManager->OnCurrencyChange(message.Type);
      return tombManager->OnBellChange();
    // Listed although nothing reacts to it, because the default would throw.
    case CurrencyType::Ticket: return;
    default: ThrowOutOfRange("Type", message.Type);
  }
}

void EntityManager::OnBonusChange(const BonusChangeEventMessage& message) {
  const float weight = message.Weight;
  switch (message.BonusType) {
    case BonusType::BonusAutoTouchSpeed:
      // Two managers depend on this bonus, so both must be told.
      tombManager->OnBonusAutoTouchSpeedChange(weight);
      return comboFeverManager->OnBonusAutoTouchSpeedChange(weight);
    case BonusType::BonusFishPerTouch: return tombManager->OnBonusFishPerTouchChange(weight);
    case BonusType::BonusSuperFeverDuration:
      return comboFeverManager->OnBonusSuperFeverDurationChange(weight);
    case BonusType::BonusFishPerSec: return decoManager->OnBonusFishPerSecChange(weight);
    case BonusType::BonusHeartPerBubble: return ghostManager->OnBonusHeartPerBubbleChange(weight);
  }
  // The switch has no default, and each case returns, so only an unlisted value reaches this.
  ThrowOutOfRange("BonusType", message.BonusType);
}

void EntityManager::OnCurrencyEarnForSkill(const CurrencyEarnForSkillEventMessage& message) {
  // Pays Weight times the unit: for SkillFishPerSec, a Weight of 30 gives thirty seconds' worth of
  // fish at once.
  const auto pay = [&](IconType icon, Groups unit) {
    PayIncome(icon, ListedIntExpression::MulValue(unit, message.Weight), message.TargetPosition,
              HudTextOrder::AfterCredit);
  };
  // Read once for the message, so the choice between super and normal rates rests on the fever's
  // state at this moment.
  const bool isSuper = ComboFeverManager::IsSuperFever();
  switch (message.SkillType) {
    case SkillType::SkillFishPerTouch:
      return pay(IconType::Fish,
                 isSuper ? tombManager->SuperFishPerTap() : tombManager->FishPerTap());
    case SkillType::SkillFishPerSec:
      return pay(IconType::Fish,
                 isSuper ? decoManager->SuperFishPerSec() : decoManager->FishPerSec());
    case SkillType::SkillHeartPerBubble:
      return pay(IconType::Heart,
                 isSuper ? ghostManager->SuperHeartPerPop() : ghostManager->HeartPerPop());
  }
  ThrowOutOfRange("SkillType", message.SkillType);
}

}  // namespace game
