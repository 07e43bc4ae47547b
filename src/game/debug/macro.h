#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/debug/cheats.h"

namespace game {

// A value that can be edited as text. `write` throws std::invalid_argument at a text it can't hold.
struct Setting {
  std::string name;
  std::function<std::string()> read;
  std::function<void(const std::string&)> write;
};

// The cheats with amounts of one's own choosing.
class Macro : public engine::Component, public Cheats {
 public:
  // Big-number texts, which are only parsed when they are earned.
  std::string coinAmount = "100";
  std::string heartAmount = "100";
  std::string bellAmount = "100";
  std::string ticketAmount = "1";
  int minute = 100;

  std::vector<Setting> Settings();
  std::vector<Operation> Operations() const;

  void GetFish() const;
  void GetHeart() const;
  void GetBell() const;
  void GetTicket() const;

  static void UnlockCostumeAll();
  static void ClearData();
  static void SetIntroTutorialClear() { SaveIntroAsFinished(); }
  static void SetMaxLevelAll() { SaveLevelPreset(); }
  // Dates the last quit `minute` minutes back. A pause or a quit writes over it; a kill does not.
  void SetLastLogin() const;
  // Toggles.
  static void SetFishInvisible();

  static void SetTimescale1();
  static void SetTimescale2();
  static void SetTimescale4();
};

}  // namespace game
