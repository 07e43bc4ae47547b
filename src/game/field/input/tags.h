#pragma once

namespace game {

// The layer of everything that a finger can hit on the field.
inline constexpr char kEntityLayer[] = "Entity";

// What a hit on it means.
namespace tag {
inline constexpr char kTomb[] = "Tomb";
inline constexpr char kGhost[] = "Ghost";
inline constexpr char kGhostSpecialUmbrella[] = "GhostSpecialUmbrella";
inline constexpr char kGhostSpecialMagic[] = "GhostSpecialMagic";
inline constexpr char kGraveRat[] = "GraveRat";
inline constexpr char kTutorial[] = "Tutorial";
}  // namespace tag

}  // namespace game
