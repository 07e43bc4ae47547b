#pragma once

#include <climits>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/time.h"

namespace engine {

// The file is not one that a KeyValueStore can use. Nothing was written to it.
class DamagedFileError : public FatalError {
 public:
  DamagedFileError(const std::filesystem::path& file, std::string_view reason);

  const std::string& Reason() const { return _reason; }

 private:
  std::string _reason;
};

// Typed values under text keys in an SQLite file, each change written at once and read from memory.
// A stored value of the wrong type or out of range is logged as a warning and read as the nearest
// valid value, or else as the fallback.
class KeyValueStore {
 public:
  // Throws DamagedFileError, or FatalError if another game has it open, leaving the file as it is.
  explicit KeyValueStore(const std::filesystem::path& file);
  ~KeyValueStore();

  bool Has(std::string_view key) const;
  bool GetBool(std::string_view key, bool fallback) const;
  int GetInt(std::string_view key, int fallback, int min = INT_MIN, int max = INT_MAX) const;
  float GetFloat(std::string_view key, float fallback) const;
  WallTime GetTime(std::string_view key, WallTime fallback) const;
  std::vector<int> GetInts(std::string_view key, std::vector<int> fallback) const;
  // Maps are keyed by an enum's integer, and empty when missing.
  std::map<int, bool> GetFlags(std::string_view key) const;
  std::map<int, std::string> GetTexts(std::string_view key) const;

  // For a value that has the right type and still makes no sense to its owner.
  void ReportBadValue(std::string_view key) const;

  void Set(std::string_view key, bool value);
  void Set(std::string_view key, int value);
  void Set(std::string_view key, float value);
  void Set(std::string_view key, WallTime value);
  void Set(std::string_view key, const std::vector<int>& value);
  void Set(std::string_view key, const std::map<int, bool>& value);
  void Set(std::string_view key, const std::map<int, std::string>& value);
  void Delete(std::string_view key);
  void DeleteAll();

  // What `changes` sets reaches the file together or not at all. May be nested.
  void Atomically(const std::function<void()>& changes);

  // A change that could not be written stays in memory and is tried again.
  bool HasFailedWrites() const;
  void RetryFailedWrites();
  void Checkpoint();

 private:
  struct Storage;

  std::unique_ptr<Storage> _storage;
};

}  // namespace engine
