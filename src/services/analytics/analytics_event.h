#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace services {

// An event is sent under its member's name.
enum class AnalyticsEvent {
  None = 1,
  GamePlayCount,
  GamePlayTime,
  CurrencyFish,
  CurrencyHeart,
  CurrencyBell,
  TapManualTomb,
  TapManualBubble,
  LevelTomb,
  LevelAllGhost,
  LevelAllDeco,
  ClearQuest,
  ClearAchievement,
  ClearTheme,
  GetGhost,
  GetSpecialGhost,
  GetDeco,
  GetCostume,
  OnGraveRat,
  OnDeliveryMeow,
  OnOfflineReward,
  OnBooster,
};

std::string_view NameOf(AnalyticsEvent kind);

// A key and its value.
using AnalyticsParameter = std::pair<std::string, std::string>;

}  // namespace services
