#pragma once

#include <string>
#include <vector>

namespace engine {
class Text;
}

namespace playtest {

// Every text that is being drawn, rows scrolled out of sight included.
std::vector<engine::Text*> TextsOnScreen();

// A line for each text that is clipped, too small or left as a key, and each button too small for a
// finger.
std::vector<std::string> AuditScreen();

}  // namespace playtest
