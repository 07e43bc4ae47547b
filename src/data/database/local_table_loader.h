#pragma once

#include "data/database/sqlite_loader.h"

namespace data::LocalTableLoader {

// Reads every design table. Throws a DataError at the first thing that is wrong with them.
void LoadAll(ISQLiteLoader& loader);
// Builds the tables' indexes, once all of them are read.
void FinishLoad();

}  // namespace data::LocalTableLoader
