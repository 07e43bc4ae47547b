#pragma once

#include <vector>

#include "game/debug/cheats.h"

namespace game {

// The cheats with fixed amounts.
class DebugOptions : public Cheats {
 public:
  static std::vector<Operation> Operations();

  static void GetFish();
  static void GetHeart();
  static void GetBell();
  static void GetTicket();

  // The next start deletes the save, so nothing that is saved until then survives.
  static void ResetData();
  // The next start finds that the player has been away for three hours.
  static void SetLastLogin3h();
  // Replaces the save with the level preset.
  static void SetThemeClear();
};

}  // namespace game
