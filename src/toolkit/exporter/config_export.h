#pragma once

#include <string>
#include <vector>

namespace toolkit {

// A spreadsheet and the table generated from it.
struct ConfigFile {
  std::string filename;
  std::string name;      // of the table
  std::string typeName;  // of the table's class
  std::string type;
  std::string spreadSheetId;

  bool operator==(const ConfigFile&) const = default;
};

// An index over the columns named in `targets`.
struct ConfigIndex {
  std::string name;
  bool unique = false;
  std::vector<std::string> targets;

  bool operator==(const ConfigIndex&) const = default;
};

// One exported table.
struct ConfigExport {
  ConfigFile file;
  std::vector<ConfigIndex> indexes;

  bool operator==(const ConfigExport&) const = default;
};

}  // namespace toolkit
