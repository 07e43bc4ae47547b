/*
 * Opens design databases from files and from byte streams, and checks what survives closing and
 * what a failed open leaves behind. Running SQL on the raw handle shows whether a connection
 * really works.
 */
#include "toolkit/exporter/design_db_connection.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "scratch_folder.h"

namespace toolkit {
namespace {

// sqlite3_exec stops at the first statement that fails, so true means that all of them ran.
bool Execute(DesignDbConnection& connection, const char* sql) {
  return sqlite3_exec(connection.Handle(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

TEST(DesignDbConnectionTest, OpensOneFileAtATime) {
  const ScratchFolder folder;
  DesignDbConnection connection(folder.File("design.db"));
  connection.Open();
  ASSERT_TRUE(Execute(connection, "CREATE TABLE cats(name)"));
  DesignDbConnection::Stream stream;
  EXPECT_THROW(connection.Open(), std::logic_error);
  EXPECT_THROW(connection.Open("memory", stream), std::logic_error);

  connection.Close();
  connection.Open(folder.File("design.db"));
  // The table can only be there if the same file was opened again.
  EXPECT_TRUE(Execute(connection, "SELECT name FROM cats"));
}

TEST(DesignDbConnectionTest, AStreamKeepsWhatWasCommitted) {
  DesignDbConnection::Stream stream;
  {
    DesignDbConnection writer;
    writer.Open("design", stream);
    // BEGIN has no COMMIT, so rats is still pending when the writer goes out of scope, while cats
    // was committed on its own.
    ASSERT_TRUE(Execute(writer, "CREATE TABLE cats(name); BEGIN; CREATE TABLE rats(name)"));
  }
  DesignDbConnection reader;
  reader.Open("design", stream);
  EXPECT_TRUE(Execute(reader, "SELECT name FROM cats"));
  EXPECT_FALSE(Execute(reader, "SELECT name FROM rats"));
}

TEST(DesignDbConnectionTest, AFailedOpenLeavesItClosed) {
  const ScratchFolder folder;
  // 1024 letters are no SQLite database.
  DesignDbConnection::Stream noise(1024, 'x');
  DesignDbConnection connection;
  EXPECT_THROW(connection.Open(folder.File("missing/design.db")), std::ios_base::failure);
  EXPECT_THROW(connection.Open("noise", noise), std::ios_base::failure);
  EXPECT_NO_THROW(connection.Open(folder.File("design.db")));
  connection.Dispose();
  // The refused stream must keep its bytes.
  EXPECT_EQ(noise, DesignDbConnection::Stream(1024, 'x'));
}

}  // namespace
}  // namespace toolkit
