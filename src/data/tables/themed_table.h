#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "data/database/sqlite_client.h"
#include "data/tables/themed_row.h"
#include "engine/core/log.h"

namespace data {

// The lookups of a table whose rows belong to themes. `Row` words the two misses, in `kNoRowError`
// and `kNoThemeError`.
template <typename Row>
class ThemedTable : public ThemedRow, public SQLiteClient<Row> {
 public:
  using SQLiteClient<Row>::GetAll;
  using ThemedRow::Initialize;

  static void OnLoad(const std::vector<Row*>& rows) {
    Themes().clear();
    for (Row* row : rows) {
      Theme* theme = FindTheme(row->thema);
      if (!theme) theme = &Themes().emplace_back(Theme{row->thema, {}});
      theme->rows.push_back(row);
    }
  }

  // Loads the saved levels of one theme's rows.
  static void Initialize(int theme) {
    for (Row* row : Get(theme)) row->Initialize();
  }

  // Unlocks every locked row whose condition the saved levels already meet.
  static void CheckLock() {
    for (const Theme& theme : Themes()) {
      for (Row* row : theme.rows) {
        if (row->IsUnlockDue()) row->Unlock();
      }
    }
  }

  // A miss is logged, and gives null or no rows.
  static Row* Get(std::string_view nameRef) { return FindAmong(GetAll(), nameRef); }
  static Row* Get(int theme, std::string_view nameRef) {
    const std::vector<Row*>& rows = Get(theme);
    return rows.empty() ? nullptr : FindAmong(rows, nameRef);
  }
  static const std::vector<Row*>& Get(int theme) {
    if (const Theme* found = FindTheme(theme)) return found->rows;
    engine::log::Error(Row::kNoThemeError, theme);
    static const std::vector<Row*> kNoRows;
    return kNoRows;
  }

  // How many rows are built, and the sum of their levels.
  static int GetCollectCount() {
    return SQLiteClient<Row>::Count([](const Row* row) { return row->Level() > 0; });
  }
  static int GetAllLevelUpCount() {
    int sum = 0;
    for (const Row* row : GetAll()) sum += std::max(row->Level(), 0);
    return sum;
  }

 protected:
  using ThemedRow::ThemedRow;

 private:
  struct Theme {
    int id;
    std::vector<Row*> rows;
  };

  // In the order of each theme's first row.
  static std::vector<Theme>& Themes() { return engine::RunLocal<std::vector<Theme>>(); }

  static Theme* FindTheme(int id) {
    for (Theme& theme : Themes()) {
      if (theme.id == id) return &theme;
    }
    return nullptr;
  }

  static Row* FindAmong(const std::vector<Row*>& rows, std::string_view nameRef) {
    for (Row* row : rows) {
      if (row->name_ref == nameRef) return row;
    }
    engine::log::Error(Row::kNoRowError, nameRef);
    return nullptr;
  }
};

}  // namespace data
