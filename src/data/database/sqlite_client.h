#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "data/database/sqlite_loader.h"
#include "engine/core/run.h"

namespace data {

// A row that fills itself from the reader's current row.
template <typename Row>
concept ILocalTable = requires(Row& row, RowReader& reader) { row.Create(reader); };

// The table behind the row class `Row`, which names it with `kTableName` and `kColumnNames` and may
// index all its rows in a static `OnLoad`. Rows stay where they are until the run ends or the table
// is loaded again.
template <typename Row>
class SQLiteClient {
 public:
  // In the order of the result.
  static std::deque<Row> ReadAll(ISQLiteLoader& loader, std::string_view columnNames,
                                 std::string_view tableName) {
    static_assert(ILocalTable<Row>);
    RowReader reader =
        loader.Query(fmt::format("SELECT {} FROM {}", columnNames, tableName), tableName);
    std::deque<Row> rows;
    while (reader.Read()) rows.emplace_back().Create(reader);
    return rows;
  }

  static void LoadTable(ISQLiteLoader& loader) {
    Table& table = engine::RunLocal<Table>();
    table = {.rows = ReadAll(loader, Row::kColumnNames, Row::kTableName), .list = {}};
    for (Row& row : table.rows) table.list.push_back(&row);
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
