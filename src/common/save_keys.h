#pragma once

// The keys that start-up shares with the analytics and the debug tools.
namespace common::save_key {

inline constexpr char kQuitTime[] = "quitTime";
// Only the debug tools write these four.
inline constexpr char kFakeQuitTime[] = "quitTime2";
inline constexpr char kHasFakeQuit[] = "hasQuit";
inline constexpr char kDataClear[] = "dataClear";
// The level preset is written after the clear that "dataClear" asks for.
inline constexpr char kPresetAfterClear[] = "presetAfterClear";

}  // namespace common::save_key
