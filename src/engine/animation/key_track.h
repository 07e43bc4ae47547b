#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace engine {

// A value over time, given at keys in rising order of time.
template <class T>
struct KeyTrack {
  struct Key {
    float time = 0;
    T value;
    // Leads to the next key.
    Ease ease = Ease::InOutSine;
  };

  std::vector<Key> keys;

  // Eases from key to key, and holds the first and the last one beyond them.
  T Sample(float time, T rest) const {
    if (keys.empty()) return rest;
    const auto to = FirstAfter(time);
    if (to == keys.begin()) return to->value;
    const Key& from = *std::prev(to);
    if (to == keys.end()) return from.value;
    const float progress = (time - from.time) / (to->time - from.time);
    return Lerp(from.value, to->value, Eased(from.ease, progress));
  }

  // The value of the latest key that has been reached, or else `rest`.
  const T& Latest(float time, const T& rest) const {
    const auto after = FirstAfter(time);
    return after == keys.begin() ? rest : std::prev(after)->value;
  }

 private:
  auto FirstAfter(float time) const { return std::ranges::upper_bound(keys, time, {}, &Key::time); }
};

}  // namespace engine
