/*
 * Turns typed values into JSON texts and back on top of an EntryFile, which does the storing. Each
 * typed getter hands Storage::Get a reading function, and the setters go through Storage::Set,
 * which builds the text. Storage sits behind a pointer, so even the const getters can add to its
 * set of reported values: two threads must not read at once without a lock.
 */
#include "engine/storage/key_value_store.h"

#include <set>

#include "engine/core/log.h"
#include "engine/storage/entry_file.h"
#include "engine/storage/stored_json.h"

namespace engine {

DamagedFileError::DamagedFileError(const std::filesystem::path& file, std::string_view reason)
    : FatalError(
          fmt::format("The file {} is damaged ({}). It was left as it is.", file.string(), reason)),
      _reason(reason) {}

struct KeyValueStore::Storage {
  explicit Storage(const std::filesystem::path& path) : file(path) {}

  // Gives the fallback silently for a missing key, and with a warning for a text that yields no
  // value. An inexact value is reported but still used: GetInt with a max of 10 gives 10 for a
  // stored 12.
  template <class T, class Read>
  T Get(std::string_view key, T fallback, Read read) {
    const std::string* json = file.Find(key);
    if (!json) return fallback;
    stored_json::Reading<T> reading = read(*json);
    if (!reading.isExact) Report(key);
    return std::move(reading.value).value_or(std::move(fallback));
  }

  template <class T>
  void Set(std::string_view key, const T& value) {
    // Append adds to what is there, so the text is cleared first. It can be used again because Put
    // copies it, or does nothing if the key already holds the same text.
    scratch.clear();
    stored_json::Append(scratch, value);
    file.Put(key, scratch);
  }

  // Each bad value once, as some keys are read every frame.
  void Report(std::string_view key) {
    constexpr std::size_t kLongestQuote = 200;
    const std::string* json = file.Find(key);
    // The message quotes the value, so a key is reported again once its bad value changes, unless
    // the change lies beyond the first 200 bytes.
    const auto [line, isNew] = reported.insert(
        fmt::format("{} holds a bad value for \"{}\": {}", file.Path().filename().string(), key,
                    json ? json->substr(0, kLongestQuote) : "nothing"));
    if (isNew) log::Warning("{}", *line);
  }

  EntryFile file;
  std::string scratch;
  std::set<std::string> reported;
};

KeyValueStore::KeyValueStore(const std::filesystem::path& file)
    : _storage(std::make_unique<Storage>(file)) {}

// Defaulted here, where Storage is complete, as unique_ptr cannot delete an incomplete type.
KeyValueStore::~KeyValueStore() = default;

bool KeyValueStore::Has(std::string_view key) const { return _storage->file.Find(key) != nullptr; }

bool KeyValueStore::GetBool(std::string_view key, bool fallback) const {
  return _storage->Get(key, fallback, stored_json::ReadBool);
}

int KeyValueStore::GetInt(std::string_view key, int fallback, int min, int max) const {
  return _storage->Get(key, fallback,
                       [=](std::string_view json) { return stored_json::ReadInt(json, min, max); });
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
  return _storage->Get(key, fallback, stored_json::ReadFloat);
}

WallTime KeyValueStore::GetTime(std::string_view key, WallTime fallback) const {
  return _storage->Get(key, fallback, stored_json::ReadTime);
}

std::vector<int> KeyValueStore::GetInts(std::string_view key, std::vector<int> fallback) const {
  return _storage->Get(key, std::move(fallback), stored_json::ReadInts);
}

std::map<int, bool> KeyValueStore::GetFlags(std::string_view key) const {
  return _storage->Get(key, std::map<int, bool>{}, stored_json::ReadFlags);
}

std::map<int, std::string> KeyValueStore::GetTexts(std::string_view key) const {
  return _storage->Get(key, std::map<int, std::string>{}, stored_json::ReadTexts);
}

void KeyValueStore::ReportBadValue(std::string_view key) const { _storage->Report(key); }

void KeyValueStore::Set(std::string_view key, bool value) { _storage->Set(key, value); }

void KeyValueStore::Set(std::string_view key, int value) { _storage->Set(key, value); }

void KeyValueStore::Set(std::string_view key, float value) { _storage->Set(key, value); }

void KeyValueStore::Set(std::string_view key, WallTime value) { _storage->Set(key, value); }

void KeyValueStore::Set(std::string_view key, const std::vector<int>& value) {
  _storage->Set(key, value);
}

void KeyValueStore::Set(std::string_view key, const std::map<int, bool>& value) {
  _storage->Set(key, value);
}

void KeyValueStore::Set(std::string_view key, const std::map<int, std::string>& value) {
  _storage->Set(key, value);
}

void KeyValueStore::Delete(std::string_view key) { _storage->file.Erase(key); }

void KeyValueStore::DeleteAll() { _storage->file.EraseAll(); }

void KeyValueStore::Atomically(const std::function<void()>& changes) {
  // What was set before an exception is written too, or the file and the memory would part ways.
  struct Batch {
    explicit Batch(EntryFile& file) : file(file) { file.BeginBatch(); }
    // Runs after a normal return and after an exception alike. Flush catches SqliteError, so a
    // failed write does not throw out of this destructor.
    ~Batch() { file.EndBatch(); }
    EntryFile& file;
  } batch(_storage->file);
  // Getters called in here already see the new values, as only the writing to the file waits.
  changes();
}

bool KeyValueStore::HasFailedWrites() const { return _storage->file.HasFailedWrites(); }

void KeyValueStore::RetryFailedWrites() { _storage->file.RetryNowAndThen(); }

// Inside Atomically the changes stay held back even so, as Flush does nothing until the outermost
// batch ends.
void KeyValueStore::Checkpoint() { _storage->file.Checkpoint(); }

}  // namespace engine
