#pragma once

#include "playtest/report.h"

namespace playtest {

// `intro [seed]`: a newcomer plays a new game to the end of the intro tutorials.
void RunIntro(const Arguments& arguments, Report& report);

}  // namespace playtest
