#pragma once

#include "playtest/report.h"

namespace playtest {

// `bench [part]`: memory, frames, startup and save, or one of them, held against their marks. The
// marks are for the release build.
void RunBench(const Arguments& arguments, Report& report);

}  // namespace playtest
