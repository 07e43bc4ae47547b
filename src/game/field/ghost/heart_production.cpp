#include "game/field/ghost/heart_production.h"

#include <utility>

#include "common/event_manager.h"
#include "data/tables/data_config.h"
#include "data/tables/data_ghost.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/currency/purse.h"
#include "game/field/ghost/ghost.h"
#include "game/field/tomb/combo_fever_manager.h"
#include "game/progress/tutorial/tutorial_manager.h"
#include "game/ui/hud/heart_bubble.h"

namespace game {

using namespace common;
using namespace data;
using namespace engine;

void HeartProduction::Initialize(const std::vector<DataGhost*>& dataGhosts) {
  _bubbleInterval = DataConfig::Get("bubble_interval");
  _bubbleDelay = DataConfig::Get("bubble_delay");
  _heartPerBubble = Income(DataConfig::Get("super_heart_weight"));
  _superBubbleInterval = _bubbleInterval * DataConfig::Get("super_bubble_interval_weight");
  _superBubbleDelay = _bubbleDelay * DataConfig::Get("super_bubble_delay_weight");

  EventManager::StartListening(this, &HeartProduction::OnHeartPerPopIncrease);
  for (const DataGhost* row : dataGhosts) {
    if (row->Level() > 0)
      OnHeartPerPopIncrease({.Theme = row->thema, .Amount = row->CurrentValue().BaseValue()});
  }
}

float HeartProduction::GetBubbleInterval() const {
  return ComboFeverManager::IsSuperFever() ? _superBubbleInterval : _bubbleInterval;
}

float HeartProduction::GetBubbleDelay() const {
  return ComboFeverManager::IsSuperFever() ? _superBubbleDelay : _bubbleDelay;
}

Task HeartProduction::HeartBubbleProcess(Ref<Ghost> ghost) {
  const CancellationToken token = ghost->DestroyToken();
  while (true) {
    // A fever that begins shortens the wait in progress, but one that ends does not lengthen it.
    const bool beganInFever = ComboFeverManager::IsSuperFever();
    const double start = Time::Now();
    co_await WaitUntil(
        [&] {
          return Time::Now() > start + (beganInFever ? _superBubbleInterval : GetBubbleInterval());
        },
        token);

    const Ref<HeartBubble> bubble = Blow(*ghost);
    co_await WaitUntil([&] { return !bubble || bubble->IsPop(); }, token);
  }
}

HeartBubble& HeartProduction::Blow(Ghost& ghost) {
  HeartBubble& bubble = heartBubbleTemplate.Spawn(*heartBubbleContainer);
  ghost.SetBubble(bubble);
  const auto touch = [owner = Ref(ghost)] {
    if (owner) owner->OnTouch();
  };
  const auto pay = [this, &ghost] {
    PayIncome(IconType::Heart, _heartPerBubble.Current().WeightedValue(),
              ghost.GetNode().WorldPosition());
  };
  bubble.SpawnBubble(
      ghost.GetNode(), [this] { return GetBubbleDelay(); }, touch, pay);

  if (std::exchange(_isFirst, false)) {
    TutorialManager::Instance()->CheckEventTutorials(
        EventTutorialType::HeartBubble, bubble.HeartPos(), _bubbleDelay, bubble.DestroyToken());
  }
  return bubble;
}

Task HeartProduction::GetHeartPerTime(int theme, CancellationToken ct) {
  const auto& rows = DataGhost::Get(theme);
  const auto ghostCount = std::count_if(rows.begin(), rows.end(),
                                        [](const DataGhost* row) { return row->Level() > 0; });
  const ListedInt& hearts = GetHeartPerTimeForTheme(theme);
  while (true) {
    co_await Delay(_bubbleInterval + _bubbleDelay, ct);
    log::Info("다른 테마의 퀴몽 {0}마리가 {1}만큼의 하트 버블 생성", ghostCount,
              hearts.FormattedValue());
    Earn(CurrencyType::Heart, hearts.BaseValue());
  }
}

void HeartProduction::OnHeartPerPopIncrease(const HeartPerPopIncreaseEventMessage& message) {
  _heartPerBubble.Add(message.Amount);
  GetHeartPerTimeForTheme(message.Theme).Add(message.Amount);
}

}  // namespace game
