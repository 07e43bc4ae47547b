#pragma once

#include <string>
#include <vector>

#include "support/engine_test.h"

namespace test {

// A run on a private copy of the shipped design database, which a test may edit first.
class DataTest : public EngineTest {
 protected:
  DataTest();

  std::filesystem::path DatabaseFile() const;
  void RestoreDatabase();
  void Edit(const std::string& sql);

  // A new run on the same save, with the tables, the progress and the unlock passes of start-up.
  void StartGame();
  // The message with which StartGame stops, or "".
  std::string StartFailure();

  // One line for each bus message since the last call.
  std::vector<std::string> TakeMessages();

 private:
  std::vector<std::string> _messages;
};

}  // namespace test
