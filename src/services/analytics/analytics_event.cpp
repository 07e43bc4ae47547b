/*
 * Turns an event kind into the text it is sent and logged under. These strings are what the
 * analytics service receives, so changing one splits that event's data between an old and a new
 * name.
 */
#include "services/analytics/analytics_event.h"

#include "engine/core/errors.h"

namespace services {

std::string_view NameOf(AnalyticsEvent kind) {
  using enum AnalyticsEvent;
  // There is no default case, which lets a compiler warn when an enumerator is added without a
  // name here.
  switch (kind) {
    case None: return "None";
    case GamePlayCount: return "GamePlayCount";
    case GamePlayTime: return "GamePlayTime";
    case CurrencyFish: return "CurrencyFish";
    case CurrencyHeart: return "CurrencyHeart";
    case CurrencyBell: return "CurrencyBell";
    case TapManualTomb: return "TapManualTomb";
    case TapManualBubble: return "TapManualBubble";
    case LevelTomb: return "LevelTomb";
    case LevelAllGhost: return "LevelAllGhost";
    case LevelAllDeco: return "LevelAllDeco";
    case ClearQuest: return "ClearQuest";
    case ClearAchievement: return "ClearAchievement";
    case ClearTheme: return "ClearTheme";
    case GetGhost: return "GetGhost";
    case GetSpecialGhost: return "GetSpecialGhost";
    case GetDeco: return "GetDeco";
    case GetCostume: return "GetCostume";
    case OnGraveRat: return "OnGraveRat";
    case OnDeliveryMeow: return "OnDeliveryMeow";
    case OnOfflineReward: return "OnOfflineReward";
    case OnBooster: return "OnBooster";
  }
  // Reached only by a value that is no enumerator, such as 0: the enumerators start at 1.
  engine::ThrowOutOfRange("kind", kind);
}

}  // namespace services
