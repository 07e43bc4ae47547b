/*
 * Checks how the design database is read, at two levels. Whole start-ups on damaged copies must
 * stop with a message that names the table and, where one cell is at fault, its row and column.
 * Single queries then show how cells turn into values: the loader opens a file, a query returns a
 * row reader, and Read must step onto a row before its cells are converted.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "common/enums.h"
#include "data/data_test.h"
#include "data/database/data_error.h"
#include "data/database/sqlite_loader_client.h"

namespace data {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using DesignDatabase = test::DataTest;

TEST_F(DesignDatabase, BrokenDataStopsStartUpAndSaysWhere) {
  // Each pair is the damage and a part of the message it must cause. A name shared by rows 1 and 4
  // is reported at row 4, where it occurs for the second time. One weight against two intervals is
  // refused because the lists differ in length.
  const std::pair<const char*, const char*> cases[] = {
      {"DROP TABLE Quest", "no such table: Quest"},
      {"ALTER TABLE Deco DROP COLUMN thema", "table Deco: no such column: thema"},
      {"UPDATE Ghost SET max_level = 'many' WHERE id = 3",
       "table Ghost, row 3, column max_level: convert error."},
      {"UPDATE Config SET value = NULL WHERE id = 2", "table Config, row 2, column value"},
      {"UPDATE Language SET en = '##12' WHERE rowid = 5", "table Language, row 5, column en"},
      {"UPDATE Config SET name_ref = 'twin' WHERE id IN (1, 4)",
       "table Config, row 4, column name_ref"},
      {"UPDATE Deco SET price_base = '1,5a' WHERE id = 7", "table Deco, row 7, column price_base"},
      {"UPDATE Tomb SET upgrade_weight = '[2]', upgrade_interval = '[10, 5]'",
       "table Tomb, row 1, column upgrade_weight"},
      {"UPDATE Ghost SET unlock_type = 9 WHERE id = 2", "table Ghost, row 2, column unlock_type"},
      {"UPDATE Quest SET condition_value = '5x' WHERE id = 1",
       "table Quest, row 1, column condition_value"},
      {"UPDATE Achievement SET reward_type = '[3, 3]', reward_value = '[1, 2]', "
       "condition_value = '[1, lots]' WHERE id = 1",
       "table Achievement, row 1, column condition_value"},
      {"DELETE FROM Tomb", "table Tomb"},
      {"DELETE FROM PriceWeight WHERE entity_type = 2", "table PriceWeight: EntityType : Deco"}};
  for (const auto& [damage, message] : cases) {
    // A fresh copy each time, so the damage of one case cannot cause the message of the next.
    RestoreDatabase();
    Edit(damage);
    EXPECT_THAT(StartFailure(), HasSubstr(message)) << damage;
  }
}

TEST_F(DesignDatabase, AnUnreadableFileStopsStartUpAndIsNamed) {
  // The file exists but is no database.
  std::ofstream(DatabaseFile()) << std::string(4096, 'x');
  EXPECT_THAT(StartFailure(), HasSubstr("_GameData.db"));
  std::filesystem::remove(DatabaseFile());
  // Opened with its defaults, SQLite would create a missing file, so absence has to be noticed as
  // well.
  EXPECT_THAT(StartFailure(), HasSubstr("_GameData.db"));
}

TEST_F(DesignDatabase, AKeyIsNeverIgnored) {
  SQLiteLoaderClient loader(host.device.assetFolder);
  std::ifstream file(DatabaseFile(), std::ios::binary);
  EXPECT_TRUE(loader.Load(file, ""));
  // Back to the start, or the second load could fail for want of data and not because of the key.
  file.seekg(0);
  // A key for a file that is not encrypted is an error, and the message says so.
  EXPECT_FALSE(loader.Load(file, "00112233445566778899aabbccddeeff"));
  EXPECT_THAT(loader.Failure(), HasSubstr("key"));
}

TEST_F(DesignDatabase, CellsFollowTheConventions) {
  SQLiteLoaderClient loader(DatabaseFile().parent_path());
  ASSERT_TRUE(loader.Load(DatabaseFile().filename().string()));
  // Selects constants, so the cells do not depend on any table.
  RowReader row = loader.Query(
      "SELECT NULL AS blank, 5 AS five, ' [1, 2 ]' AS pair, '[1.5,2]' AS reals, 'NONE' AS none, "
      "'1,NONE' AS partly, '[]' AS brackets",
      "Cells");
  ASSERT_TRUE(row.Read());
  // NULL reads as 0 or as empty text here.
  EXPECT_EQ(row.ToInt32("blank"), 0);
  EXPECT_EQ(row.ToString("blank"), "");
  // A single number counts as a list of one.
  EXPECT_THAT(row.ToListInt32("five"), ElementsAre(5));
  EXPECT_THAT(row.ToListInt32("pair"), ElementsAre(1, 2));
  EXPECT_THAT(row.ToListSingle("reals"), ElementsAre(1.5f, 2.0f));
  EXPECT_THAT(row.ToListString("none"), IsEmpty());
  // NONE anywhere empties the whole list, so the 1 before it is lost too.
  EXPECT_THAT(row.ToListInt32("partly"), IsEmpty());
  // Brackets with nothing inside hold one empty text, not zero items, which is why reading them as
  // numbers throws.
  EXPECT_THAT(row.ToListString("brackets"), ElementsAre(""));
  EXPECT_THROW(row.ToListInt32("brackets"), DataError);
  // A whole number in a cell is not accepted as a float, although the "2" inside the list of reals
  // is.
  EXPECT_THROW(row.ToSingle("five"), DataError);
  EXPECT_FALSE(row.Read());
}

TEST_F(DesignDatabase, AnEnumCanBeReadByItsMembersName) {
  using enum common::CurrencyType;
  SQLiteLoaderClient loader(host.device.assetFolder);
  ASSERT_TRUE(loader.Load("GameData/_GameData.db"));
  RowReader reader = loader.Query("SELECT 'Ticket' AS known, 'Gold' AS unknown", "Names");
  ASSERT_TRUE(reader.Read());
  EXPECT_EQ(reader.ToEnumByName("known", Fish, Ticket), Ticket);
  // An unknown name throws and does not fall back to one of the members passed.
  EXPECT_THROW(reader.ToEnumByName("unknown", Fish, Ticket), DataError);
}

}  // namespace
}  // namespace data
