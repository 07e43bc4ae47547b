#pragma once

#include "playtest/report.h"

namespace playtest {

// `campaign [seed] [days]`: a regular plays three ten-minute sittings a day until the first theme's
// reward is taken, and then on up to that day. Days count from 1.
void RunCampaign(const Arguments& arguments, Report& report);

}  // namespace playtest
