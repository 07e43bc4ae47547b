#pragma once

// The layers that the game moves things to while it plays. The scenes decide their order.
namespace game {

inline constexpr char kGhostSortingLayer[] = "Ghost";
inline constexpr char kArrivalSortingLayer[] = "top";
inline constexpr char kHighlightSortingLayer[] = "Tutorial";

}  // namespace game
