#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "data/database/sqlite_loader.h"
#include "engine/core/run.h"

namespace data {

// The table behind the row class `Row`, which names it with `kTableName` and `kColumnNames`, fills
// itself in `Create(RowReader&)` and may index all its rows in a static `OnLoad`. Rows stay where
// they are until the run ends or the table is loaded again.
template <typename Row>
class SQLiteClient {
 public:
  static void LoadTable(ISQLiteLoader& loader) {
    RowReader reader = loader.Query(
        fmt::format("SELECT {} FROM {}", Row::kColumnNames, Row::kTableName), Row::kTableName);
    Table table;
    while (reader.Read()) {
      Row& row = table.rows.emplace_back();
      row.Create(reader);
      table.list.push_back(&row);
    }
    engine::RunLocal<Table>() = std::move(table);
  }

  static void FinishLoad() {
    if constexpr (requires { Row::OnLoad(GetAll()); }) Row::OnLoad(GetAll());
  }

  // In table order.
  static const std::vector<Row*>& GetAll() { return engine::RunLocal<Table>().list; }

 protected:
  // The first row whose `column` holds `value`, or null.
  template <typename Column, typename Value>
  static Row* Find(Column column, const Value& value) {
    for (Row* row : GetAll()) {
      if (row->*column == value) return row;
    }
    return nullptr;
  }

  template <typename Predicate>
  static int Count(Predicate matches) {
    return static_cast<int>(std::count_if(GetAll().begin(), GetAll().end(), matches));
  }

 private:
  struct Table {
    std::deque<Row> rows;
    std::vector<Row*> list;
  };
};

}  // namespace data
