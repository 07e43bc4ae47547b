#pragma once

#include "playtest/report.h"

namespace playtest {

// `tour <folder> [route]`: pictures every screen in both languages, and audits each as it goes.
void RunTour(const Arguments& arguments, Report& report);

}  // namespace playtest
