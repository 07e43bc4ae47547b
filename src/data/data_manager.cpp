#include "data/data_manager.h"

#include <climits>

#include "data/database/data_error.h"
#include "data/database/local_table_loader.h"
#include "data/database/sqlite_loader_client.h"
#include "data/localization/localization_text.h"
#include "engine/app.h"
#include "engine/particles/particle_system.h"
#include "engine/storage/key_value_store.h"

namespace data {
namespace {

// The one item that a new player starts with.
constexpr std::string_view kFirstItem = "Object0";

}  // namespace

void DataManager::Initialize() {
  const std::filesystem::path& folder = engine::App::Current().GetDevice().assetFolder;
  SQLiteLoaderClient loader(folder);
  if (!loader.Load(kDatabaseFile)) {
    throw DataError(fmt::format("The design data {} can't be loaded: {}",
                                (folder / kDatabaseFile).string(), loader.Failure()));
  }
  LocalTableLoader::LoadAll(loader);
  LocalTableLoader::FinishLoad();
  loader.Unload();

  // Binders that were enabled before now have found no text.
  LocalizationText::RefreshAll();
}

// Under the interface's effects, since the field's camera would draw it beneath the HUD.
void DataManager::LevelUpFX() const { levelUpFx.Spawn(GetNode(), levelUpFxPos->WorldPosition()); }

int DataManager::GetLevel(std::string_view id) const {
  return engine::SaveFile().GetInt(id, id == kFirstItem ? 1 : -1, -1, INT_MAX - 1);
}

int DataManager::LevelUp(std::string_view id) {
  const int level = GetLevel(id) + 1;
  engine::SaveFile().Set(id, level);
  return level;
}

}  // namespace data
