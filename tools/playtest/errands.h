#pragma once

#include <vector>

namespace engine {
class Node;
}

// What a sensible player wants from behind the pop-ups. Each errand is the buttons to press, one
// after the other, starting from a free screen; it is empty if there is nothing to want just now.
namespace playtest::errands {

using Errand = std::vector<const engine::Node*>;

Errand TakeThemeReward();
// A cat spirit or decoration of the theme on screen, as soon as it can be paid.
Errand BuildSomethingNew();
// The finest costume that is owned for each part.
Errand DressUp();
// The cheapest costume or special cat spirit on sale.
Errand SpendBells();
// For a ticket, or for bells if the quest asks for a fever or the player wants a treat.
Errand StartFever(bool wantsTreat);
// If the other theme sells a level, for fish or for hearts, cheaper than any of this one.
Errand MoveToCheaperTheme();

}  // namespace playtest::errands
