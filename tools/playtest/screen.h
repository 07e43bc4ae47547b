#pragma once

#include <vector>

namespace engine {
class Node;
}

namespace game {
class Pointer;
class PopUp;
}  // namespace game

// What a player sees of the running game.
namespace playtest::screen {

// The tutorial hands in view, the one over the interface first.
std::vector<const game::Pointer*> Hands();
bool IsBlockerUp();
// A cat spirit's arrival up to its dialog's end, or the reward box.
bool IsCutScenePlaying();
// The open pop-up or dialog that lies on top; null if there is none.
game::PopUp* TopPopUp();
// What closes it, or for an offer takes it plainly.
engine::Node& WayOut(const game::PopUp& popUp);
// What takes an offer with the ad's multiple; null if it is no offer.
engine::Node* AdChoice(const game::PopUp& popUp);

}  // namespace playtest::screen
