#pragma once

#include <string>
#include <vector>

#include "game/layers.h"

// The sorting layers. The field's camera draws the first seven, the interface's the rest.
namespace scenes::sorting {

inline constexpr char kBackdrop[] = "Backdrop";
inline constexpr const char* kGhost = game::kGhostSortingLayer;
inline constexpr char kDefault[] = "Default";
// Heart bubbles and floating texts.
inline constexpr char kFieldHud[] = "FieldHud";
inline constexpr char kDim[] = "Dim";
// A cat spirit's arrival.
inline constexpr const char* kTop = game::kArrivalSortingLayer;
inline constexpr char kFieldHand[] = "FieldHand";

inline constexpr char kInterface[] = "Interface";
inline constexpr char kPopUp[] = "PopUp";
// Keeps fingers off everything below during an arrival.
inline constexpr char kShield[] = "Shield";
inline constexpr char kBlocker[] = "Blocker";
inline constexpr const char* kTutorial = game::kHighlightSortingLayer;
// The dialogs that must be answered before anything else.
inline constexpr char kDialog[] = "Dialog";
// Flying pieces, toasts and the hand.
inline constexpr char kOverlay[] = "Overlay";
inline constexpr char kDebug[] = "Debug";

inline std::vector<std::string> BackToFront() {
  return {kBackdrop, kGhost,  kDefault, kFieldHud, kDim,    kTop,     kFieldHand, kInterface,
          kPopUp,    kShield, kBlocker, kTutorial, kDialog, kOverlay, kDebug};
}

}  // namespace scenes::sorting
