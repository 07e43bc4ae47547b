#pragma once

#include <string_view>

#include "common/enums.h"

// The values are saved: never renumber them.
namespace game {

// The intro tutorials, in the order of the chain.
enum class TutorialType {
  ReviveTomb,
  ClickTomb,
  Combo,
  LevelUpTomb,
  CreateGhost,
  LevelUpGhost,
  CreateDeco,
  Achievement,
  Costume,
  Booster,
};

// Each runs the first time its event happens.
enum class EventTutorialType { HeartBubble, DeliveryMeow, GraveRat, Ticket, Map, SpecialGhost };

inline constexpr int kIntroTutorialCount = static_cast<int>(TutorialType::Booster) + 1;
inline constexpr int kEventTutorialCount = static_cast<int>(EventTutorialType::SpecialGhost) + 1;

inline std::string_view Name(TutorialType type) {
  static constexpr std::string_view kNames[] = {
      "ReviveTomb",   "ClickTomb",  "Combo",       "LevelUpTomb", "CreateGhost",
      "LevelUpGhost", "CreateDeco", "Achievement", "Costume",     "Booster"};
  return common::NameIn(kNames, type);
}

inline std::string_view Name(EventTutorialType type) {
  static constexpr std::string_view kNames[] = {"HeartBubble", "DeliveryMeow", "GraveRat",
                                                "Ticket",      "Map",          "SpecialGhost"};
  return common::NameIn(kNames, type);
}

}  // namespace game
