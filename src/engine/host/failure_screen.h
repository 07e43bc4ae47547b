#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/text_layout.h"

namespace engine {

class Typeface;

// Shows why the game cannot run, in a window of its own, until that is closed. It needs neither a
// run nor the assets, and returns at once where even that cannot be shown. The window wears the
// game's icon if that can still be found.
void ShowFailure(const char* title, std::string_view message);

// A line of a message, wrapped at its spaces where it is long.
struct MessageParagraph {
  TextLayout layout;
  // How far its middle lies above the middle of the box, in pixels.
  float middle = 0;
};

// Sets each line of `message` on its own, one under the other round the middle of `box`. A word
// too long for the width, such as a path, makes only its own line smaller, and goes on after a
// slash if it must, so that no name in it is ever cut.
std::vector<MessageParagraph> LayOutMessage(std::string_view message, Vec2 box, Typeface& typeface);

}  // namespace engine
