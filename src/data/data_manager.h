#pragma once

#include <string_view>

#include "common/singleton.h"
#include "engine/scene/template.h"

namespace engine {
class ParticleSystem;
}

namespace data {

// Brings the design data in at start-up.
class DataManager : public common::Singleton<DataManager> {
 public:
  static constexpr std::string_view kDatabaseFile = "GameData/_GameData.db";

  engine::Template<engine::ParticleSystem> levelUpFx;
  engine::Node* levelUpFxPos = nullptr;

  // Reads every table, without the player's progress. Throws a DataError if the data is broken.
  void Initialize();
  void LevelUpFX() const;

  // Saved levels of items that have no design row.
  int GetLevel(std::string_view id) const;
  int LevelUp(std::string_view id);
};

}  // namespace data
