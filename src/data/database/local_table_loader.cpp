/*
 * Runs the two loading passes over one fixed list of design tables. LoadAll must finish before
 * FinishLoad starts, so that an index may refer to rows of another table.
 */
#include "data/database/local_table_loader.h"

#include "data/localization/data_language.h"
#include "data/tables/data_achievement.h"
#include "data/tables/data_config.h"
#include "data/tables/data_costume.h"
#include "data/tables/data_costume_set.h"
#include "data/tables/data_deco.h"
#include "data/tables/data_ghost.h"
#include "data/tables/data_price_weight.h"
#include "data/tables/data_quest.h"
#include "data/tables/data_special_ghost.h"
#include "data/tables/data_text.h"
#include "data/tables/data_theme.h"
#include "data/tables/data_tomb.h"

namespace data::LocalTableLoader {
namespace {

// The folds run left to right in list order. An exception from one table leaves those after it
// unread.
template <typename... Table>
struct TableList {
  static void Load(ISQLiteLoader& loader) { (Table::LoadTable(loader), ...); }
  static void Finish() { (Table::FinishLoad(), ...); }
};

using AllTables =
    TableList<DataLanguage, DataTheme, DataCostume, DataCostumeSet, DataTomb, DataDeco, DataGhost,
              DataSpecialGhost, DataPriceWeight, DataText, DataConfig, DataAchievement, DataQuest>;

}  // namespace

void LoadAll(ISQLiteLoader& loader) { AllTables::Load(loader); }

// Goes through SQLiteClient::FinishLoad, which skips row classes without an OnLoad.
void FinishLoad() { AllTables::Finish(); }

}  // namespace data::LocalTableLoader
