#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "toolkit/exporter/config_export.h"
#include "toolkit/exporter/singleton.h"

namespace toolkit {

// The tables that the exporter turns from spreadsheets into design data, kept in a JSON file.
class Config : public Singleton<Config> {
 public:
  const std::vector<ConfigExport>& Exports() const { return _exports; }
  void SetExports(std::vector<ConfigExport> exports) { _exports = std::move(exports); }

  // False for a missing file, which empties the list, and for an unreadable one, which keeps it.
  bool Load(const std::filesystem::path& fileName);
  // Throws std::ios_base::failure when the file can't be written.
  void Save(const std::filesystem::path& fileName) const;

  void Add(ConfigExport table);
  // Removes the first export that equals `table`, if there is one.
  void Remove(const ConfigExport& table);
  // The first export whose table has this name, or null; valid until the list next changes.
  ConfigExport* Find(std::string_view name);

 private:
  std::vector<ConfigExport> _exports;
};

}  // namespace toolkit
