/*
 * Offers the cheats whose amounts can be edited, and the settings that edit them. Settings wraps
 * each member in a pair of functions that read and write it as text, and Operations reads the
 * members when a cheat is run, so an edit counts from the next press. Both lists point back into
 * this object, which has to outlive them and stay where it is.
 */
#include "game/debug/macro.h"

#include <stdexcept>

#include "data/tables/data_costume.h"
#include "engine/app.h"
#include "engine/core/parse.h"
#include "engine/storage/key_value_store.h"
#include "game/game_manager.h"

namespace game {

using namespace common;
using namespace engine;

namespace {

// Turns a failed parse into the exception that Setting promises, which DebugPanel catches and
// shows.
int ParseInt(const std::string& text) {
  if (const auto value = ParseNumber<int>(text)) return *value;
  throw std::invalid_argument("Not a 32-bit whole number: " + text);
}

// The member is captured by reference and takes any text, so a bad amount is not refused here but
// by Earn.
Setting SettingOf(std::string name, std::string& value) {
  return {std::move(name), [&value] { return value; },
          [&value](const std::string& text) { value = text; }};
}

Setting SettingOf(std::string name, int& value) {
  // ParseInt throws before the assignment, so a refused text leaves the old number in place.
  return {std::move(name), [&value] { return std::to_string(value); },
          [&value](const std::string& text) { value = ParseInt(text); }};
}

}  // namespace

std::vector<Setting> Macro::Settings() {
  return {SettingOf("coinAmount", coinAmount), SettingOf("heartAmount", heartAmount),
          SettingOf("bellAmount", bellAmount), SettingOf("ticketAmount", ticketAmount),
          SettingOf("minute", minute)};
}

std::vector<Operation> Macro::Operations() const {
  // Cheats that read a member need this object and so come as lambdas; the static ones are passed
  // as they are.
  return {
      {"GetFish", [this] { GetFish(); }},
      {"ClearFish", ClearFish},
      {"GetHeart", [this] { GetHeart(); }},
      {"ClearHeart", ClearHeart},
      {"GetBell", [this] { GetBell(); }},
      {"ClearBell", ClearBell},
      {"GetTicket", [this] { GetTicket(); }},
      {"ClearTicket", ClearTicket},
      {"UnlockTheme2", UnlockTheme2},
      {"UnlockCostumeAll", UnlockCostumeAll},
      {"UnlockCurrentThemeDecoAll", UnlockCurrentThemeDecoAll},
      {"UnlockCurrentThemeGhostAll", UnlockCurrentThemeGhostAll},
      {"StartDelivery", StartDelivery},
      {"StartGraveRat", StartGraveRat},
      {"SetKorean", SetKorean},
      {"SetEnglish", SetEnglish},
      {"ActiveAllQuest", ActiveAllQuest},
      {"ClearData", ClearData},
      {"SetIntroTutorialClear", SetIntroTutorialClear},
      {"SetMaxLevelAll", SetMaxLevelAll},
      {"SetLastLogin", [this] { SetLastLogin(); }},
      {"SetFishInvisible", SetFishInvisible},
      {"SetTimescale1", SetTimescale1},
      {"SetTimescale2", SetTimescale2},
      {"SetTimescale4", SetTimescale4},
  };
}

void Macro::GetFish() const { Earn(CurrencyType::Fish, coinAmount); }

void Macro::GetHeart() const { Earn(CurrencyType::Heart, heartAmount); }

void Macro::GetBell() const { Earn(CurrencyType::Bell, bellAmount); }

void Macro::GetTicket() const { Earn(CurrencyType::Ticket, ticketAmount); }

void Macro::UnlockCostumeAll() { data::DataCostume::UnlockAll(); }

void Macro::ClearData() { ClearSaveAtNextStart(false); }

// Through the same keys as the three-hour cheat, since the running game keeps "quitTime" current.
void Macro::SetLastLogin() const {
  // With `minute` at 100 and the clock at 12:00, this stores 10:20.
  SaveFile().Set(save_key::kFakeQuitTime, WallNow() - std::chrono::minutes(minute));
  SaveFile().Set(save_key::kHasFakeQuit, true);
}

// IsVisible returns a reference, so this flips the shared flag itself, and a second call restores
// it.
void Macro::SetFishInvisible() { GameManager::IsVisible() = !GameManager::IsVisible(); }

// Each of these sets the scale outright: 2 after 4 gives 2, not 8.
void Macro::SetTimescale1() { Time::SetScale(1); }

void Macro::SetTimescale2() { Time::SetScale(2); }

void Macro::SetTimescale4() { Time::SetScale(4); }

}  // namespace game
