#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/enums.h"

namespace game {

// A cheat under the name that the debug panel shows.
struct Operation {
  std::string name;
  std::function<void()> run;
};

// The cheats that DebugOptions and Macro have in common. Those that write the save leave the
// running game as it is: they show at the next start, and until then it goes on saving over them.
class Cheats {
 public:
  static void ClearFish();
  static void ClearHeart();
  static void ClearBell();
  static void ClearTicket();

  static void UnlockTheme2();
  static void UnlockCurrentThemeDecoAll();
  static void UnlockCurrentThemeGhostAll();
  static void ActiveAllQuest();
  static void StartDelivery();
  static void StartGraveRat();

  static void SetKorean();
  static void SetEnglish();

  // Leaves the first theme one level-up short of cleared.
  static void SaveLevelPreset();

 protected:
  // Throws std::invalid_argument, and earns nothing, unless `amount` is a big-number text.
  static void Earn(common::CurrencyType type, std::string_view amount);
  static void SaveIntroAsFinished();
  // The next start deletes the save before anything loads, since the running game would write its
  // state straight back; then, if asked, it writes the level preset.
  static void ClearSaveAtNextStart(bool thenLevelPreset);
};

}  // namespace game
