#pragma once

// Back to front within the sorting layer "Default".
namespace scenes::order {

// An arrival lifts the fish's glow from 0 to 2, over the tomb.
enum : int { kBehindTomb = -2, kFeverLights, kFishGlow, kTomb, kBeforeTomb = 3, kFish, kRat };

}  // namespace scenes::order
