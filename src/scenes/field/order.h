#pragma once

// Cats fly behind the tomb, so that it can always be seen and tapped.
namespace scenes::order {

// Back to front within the sorting layer "Backdrop".
enum : int { kLand, kHalo, kBehindTomb, kFeverLights };

// Back to front within "Default". An arrival lifts the fish's glow from 0 to 2, over the tomb.
enum : int { kFishGlow, kTomb, kBeforeTomb = 3, kFish, kRat, kProjectiles, kDeliveryCat };

// Which of two under one finger takes the tap.
enum : int { kCatTap, kTombTap, kVisitorTap };

}  // namespace scenes::order
