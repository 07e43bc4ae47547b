#pragma once

// Back to front within the sorting layer "Default".
namespace scenes::order {

enum : int { kBehindTomb = -2, kHalo, kTomb, kBeforeTomb = 3, kRat, kFish, kFeverLights };

}  // namespace scenes::order
