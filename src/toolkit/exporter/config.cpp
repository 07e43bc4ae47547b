/*
 * Keeps the exporter's list of tables and moves it to and from a JSON file. The conversion
 * functions pair up by type, so a member added to one of these structs needs a line in both its
 * to_json and its from_json. Load and Save use them through nlohmann-json for the whole list.
 */
#include "toolkit/exporter/config.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace toolkit {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kIndent = 2;

// A member that is missing or null keeps its default; one of the wrong kind throws.
template <typename T>
void ReadMember(const Json& object, const char* key, T& member) {
  // The first test is needed because value() throws on a null object. A missing key yields the
  // null default, so it is treated like an explicit null.
  if (!object.is_null() && !object.value(key, Json()).is_null()) object.at(key).get_to(member);
}

}  // namespace

// nlohmann-json finds these through their arguments, so they can't be in the unnamed namespace.
static void to_json(Json& json, const ConfigFile& file) {
  json = {{"Filename", file.filename},
          {"Name", file.name},
          {"TypeName", file.typeName},
          {"Type", file.type},
          {"SpreadSheetId", file.spreadSheetId}};
}

static void from_json(const Json& json, ConfigFile& file) {
  ReadMember(json, "Filename", file.filename);
  ReadMember(json, "Name", file.name);
  ReadMember(json, "TypeName", file.typeName);
  ReadMember(json, "Type", file.type);
  ReadMember(json, "SpreadSheetId", file.spreadSheetId);
}

static void to_json(Json& json, const ConfigIndex& index) {
  json = {{"Name", index.name}, {"Unique", index.unique}, {"Targets", index.targets}};
}

static void from_json(const Json& json, ConfigIndex& index) {
  ReadMember(json, "Name", index.name);
  ReadMember(json, "Unique", index.unique);
  ReadMember(json, "Targets", index.targets);
}

static void to_json(Json& json, const ConfigExport& table) {
  json = {{"File", table.file}, {"Indexes", table.indexes}};
}

static void from_json(const Json& json, ConfigExport& table) {
  ReadMember(json, "File", table.file);
  ReadMember(json, "Indexes", table.indexes);
}

bool Config::Load(const std::filesystem::path& fileName) {
  try {
    if (!std::filesystem::exists(fileName)) {
      // A missing file empties the list, whereas one that can't be parsed leaves it as it was;
      // both return false.
      _exports.clear();
      return false;
    }
    // Read into a local first, so an exception halfway can't leave a partly loaded list. A file
    // holding just {} succeeds with no exports.
    std::vector<ConfigExport> exports;
    ReadMember(Json::parse(std::ifstream(fileName)), "Exports", exports);
    _exports = std::move(exports);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void Config::Save(const std::filesystem::path& fileName) const {
  // Made before the file is opened, so that text which isn't UTF-8 can't cost the old contents.
  const std::string text = Json{{"Exports", _exports}}.dump(kIndent);
  std::ofstream stream(fileName);
  stream << text << std::endl;
  // Tested after std::endl has flushed, so a failed open and a failed write are both caught here.
  if (!stream) throw std::ios_base::failure("Can't write " + fileName.string());
}

void Config::Add(ConfigExport table) { _exports.push_back(std::move(table)); }

void Config::Remove(const ConfigExport& table) {
  // Removes only the first equal entry; further duplicates stay, and a table not in the list
  // changes nothing.
  const auto found = std::ranges::find(_exports, table);
  if (found != _exports.end()) _exports.erase(found);
}

ConfigExport* Config::Find(std::string_view name) {
  const auto found = std::ranges::find_if(
      _exports, [name](const ConfigExport& table) { return table.file.name == name; });
  // Points into the vector, so Add, Remove or Load can invalidate it. With duplicate names the
  // first one wins.
  return found == _exports.end() ? nullptr : &*found;
}

}  // namespace toolkit
