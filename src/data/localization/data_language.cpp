/*
 * Fills the text rows and finds them by key through an index of pointers into the loaded table,
 * which OnLoad must rebuild after each load.
 */
#include "data/localization/data_language.h"

#include <map>
#include <optional>

#include "engine/core/log.h"

namespace data {
namespace {

using Index = std::optional<std::map<std::string, DataLanguage*, std::less<>>>;

}  // namespace

void DataLanguage::Create(RowReader& reader) {
  key = reader.ToKey("key");
  kor = reader.ToString("kor");
  en = reader.ToString("en");
}

void DataLanguage::OnLoad(const std::vector<DataLanguage*>& rows) {
  auto& index = engine::RunLocal<Index>().emplace();
  for (DataLanguage* row : rows) index.emplace(row->key, row);
}

DataLanguage* DataLanguage::Get(std::string_view key) {
  const Index& index = engine::RunLocal<Index>();
  // No index means OnLoad hasn't run yet, which is not worth an error.
  if (!index) return nullptr;
  if (const auto found = index->find(key); found != index->end()) return found->second;
  engine::log::Error("key : {} 데이터가 존재하지 않습니다", key);
  return nullptr;
}

}  // namespace data
