/*
 * Groups price weights by entity kind and finds the bracket that covers a level. OnLoad fills a
 * run-local map with pointers to the rows, and both Get overloads read that map, so it has to run
 * first. Rows keep their table order within a kind, and the lookup by level relies on level_min
 * rising in that order.
 */
#include "data/tables/data_price_weight.h"

#include <algorithm>
#include <map>

#include "data/database/data_error.h"
#include "engine/core/log.h"

namespace data {
namespace {

using common::EntityType;
using BracketsByKind = std::map<EntityType, std::vector<DataPriceWeight*>>;

std::string NoBracketsError(EntityType kind) {
  return fmt::format("EntityType : {} 가격 가중치 데이터가 없습니다.", common::Name(kind));
}

}  // namespace

void DataPriceWeight::Create(RowReader& reader) {
  NamedRow::Create(reader);
  entity_type = reader.ToEnum("entity_type", EntityType::None, EntityType::Theme);
  level_min = reader.ToInt32("level_min");
  price_weight = reader.ToSingle("price_weight");
  reader.Require(price_weight > 0, "price_weight", "the weight must be above 0");
}

void DataPriceWeight::OnLoad(const std::vector<DataPriceWeight*>& rows) {
  auto& brackets = engine::RunLocal<BracketsByKind>();
  // Without this, a second load would append its rows after the pointers of the first.
  brackets.clear();
  for (DataPriceWeight* row : rows) brackets[row->entity_type].push_back(row);

  for (const EntityType kind : {EntityType::Tomb, EntityType::Deco, EntityType::Ghost}) {
    if (!brackets.contains(kind)) {
      throw DataError("Design data, table PriceWeight: " + NoBracketsError(kind));
    }
  }
}

const std::vector<DataPriceWeight*>& DataPriceWeight::Get(EntityType kind) {
  // A kind without brackets gets an empty list in the map here, so there is something to return a
  // reference to.
  const auto& brackets = engine::RunLocal<BracketsByKind>()[kind];
  if (brackets.empty()) engine::log::Error("{}", NoBracketsError(kind));
  return brackets;
}

float DataPriceWeight::Get(EntityType kind, int level) {
  const auto& brackets = Get(kind);
  if (brackets.empty()) return 1;
  // Starting at the second bracket keeps next - 1 on a real row. With level_min 1, 10 and 50,
  // level 0 gives the first bracket, level 10 the second and level 60 the last.
  const auto next = std::find_if(brackets.begin() + 1, brackets.end(),
                                 [level](const auto* row) { return row->level_min > level; });
  return (*(next - 1))->price_weight;
}

}  // namespace data
