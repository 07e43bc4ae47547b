#pragma once

#include <string_view>

namespace engine {

// Shows why the game cannot run, in a window of its own, until that is closed. It needs neither a
// run nor the assets, and returns at once where even that cannot be shown.
void ShowFailure(const char* title, std::string_view message);

}  // namespace engine
