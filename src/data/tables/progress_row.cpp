/*
 * Keeps a row's progress in memory and in the save file, keyed by `name_ref`, so a changed key no
 * longer finds the old value.
 */
#include "data/tables/progress_row.h"

#include "engine/app.h"
#include "engine/storage/key_value_store.h"

namespace data {

void ProgressRow::Create(RowReader& reader) {
  NamedRow::Create(reader);
  icon_address = reader.ToString("icon_address");
}

void ProgressRow::SetProgress(int progress) {
  _progress = progress;
  engine::SaveFile().Set(name_ref, progress);
}

void ProgressRow::LoadProgress(int first, int last) {
  _progress = engine::SaveFile().GetInt(name_ref, first, first, last);
}

}  // namespace data
