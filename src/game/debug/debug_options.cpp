/*
 * Lists cheats that need no input, their amounts fixed here as big-number texts for Cheats::Earn
 * to parse. Operations pairs each name with a static function, so the list refers to no object and
 * may be kept for any length of time.
 */
#include "game/debug/debug_options.h"

#include "engine/app.h"
#include "engine/storage/key_value_store.h"
#include "game/game_manager.h"

namespace game {

using namespace common;
using namespace engine;

std::vector<Operation> DebugOptions::Operations() {
  return {
      {"GetFish", GetFish},
      {"ClearFish", ClearFish},
      {"GetHeart", GetHeart},
      {"ClearHeart", ClearHeart},
      {"GetBell", GetBell},
      {"ClearBell", ClearBell},
      {"GetTicket", GetTicket},
      {"ClearTicket", ClearTicket},
      {"UnlockTheme2", UnlockTheme2},
      {"UnlockCurrentThemeDecoAll", UnlockCurrentThemeDecoAll},
      {"UnlockCurrentThemeGhostAll", UnlockCurrentThemeGhostAll},
      {"ActiveAllQuest", ActiveAllQuest},
      {"StartDelivery", StartDelivery},
      {"StartGraveRat", StartGraveRat},
      {"SetKorean", SetKorean},
      {"SetEnglish", SetEnglish},
      {"ResetData", ResetData},
      {"SetLastLogin3h", SetLastLogin3h},
      {"SetThemeClear", SetThemeClear},
  };
}

void DebugOptions::GetFish() { Earn(CurrencyType::Fish, "100z"); }

void DebugOptions::GetHeart() { Earn(CurrencyType::Heart, "100z"); }

void DebugOptions::GetBell() { Earn(CurrencyType::Bell, "1a"); }

void DebugOptions::GetTicket() { Earn(CurrencyType::Ticket, "1"); }

void DebugOptions::ResetData() { ClearSaveAtNextStart(false); }

void DebugOptions::SetLastLogin3h() {
  // A moment is stored, not a span: at 15:00 this writes 12:00, and time that passes before the
  // next start lengthens the gap.
  SaveFile().Set(save_key::kFakeQuitTime, WallNow() - std::chrono::hours(3));
  // Set last, so that the flag is not there before its time.
  SaveFile().Set(save_key::kHasFakeQuit, true);
}

// Differs from ResetData only in the flag that asks for the preset after the wipe.
void DebugOptions::SetThemeClear() { ClearSaveAtNextStart(true); }

}  // namespace game
