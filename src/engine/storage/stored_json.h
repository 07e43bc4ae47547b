#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/time.h"

// The JSON in which values are saved. It is written by hand, because every tap saves something.
namespace engine::stored_json {

void Append(std::string& json, bool value);
void Append(std::string& json, int value);
void Append(std::string& json, float value);
void Append(std::string& json, const std::string& value);
void Append(std::string& json, WallTime value);
void Append(std::string& json, const std::vector<int>& values);

template <class T>
void Append(std::string& json, const std::map<int, T>& values) {
  json += '{';
  for (const auto& [key, value] : values) {
    json += json.back() == '{' ? "\"" : ",\"";
    Append(json, key);
    json += "\":";
    Append(json, value);
  }
  json += '}';
}

// What could be made of a stored text. It is not exact if it had to be rounded, clamped or thinned.
template <class T>
struct Reading {
  std::optional<T> value = {};
  bool isExact = value.has_value();
};

Reading<bool> ReadBool(std::string_view json);
Reading<int> ReadInt(std::string_view json, int min, int max);
Reading<float> ReadFloat(std::string_view json);
Reading<WallTime> ReadTime(std::string_view json);
Reading<std::vector<int>> ReadInts(std::string_view json);
Reading<std::map<int, bool>> ReadFlags(std::string_view json);
Reading<std::map<int, std::string>> ReadTexts(std::string_view json);

}  // namespace engine::stored_json
