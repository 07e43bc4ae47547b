#pragma once

namespace scenes {

// Makes the game's two scenes known to the current run, and opens the title.
void Boot();

}  // namespace scenes
