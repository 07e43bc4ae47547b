#pragma once

#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/random.h"

namespace engine {

struct Sprite;

// The fields are those of docs/art.md. Lengths are pixels with y up; angles stay clockwise.
struct Emitter {
  std::vector<const Sprite*> sprites;
  std::vector<Color> colors{kWhite};
  float delay = 0;
  int burst = 0;
  float rate = 0;
  FloatRange life{1, 1};
  FloatRange size{20, 20};
  Vec2 offset{0};
  Vec2 area{0};
  FloatRange radius;
  FloatRange angle{0, 360};
  FloatRange speed;
  FloatRange gravity;
  FloatRange drag;
  FloatRange rotation;
  FloatRange spin;
  bool align = false;
  // Pixels and hertz.
  Vec2 sway{0};
  std::vector<float> sizeOverLife{1};
  std::vector<float> alphaOverLife{1};
  bool follow = false;
};

struct Effect {
  float duration = 0;
  bool loop = false;
  // At least one.
  std::vector<Emitter> emitters;
};

// Reads "effects/<name>.json" once a run. Throws FatalError, naming the file, if it is malformed.
const Effect& LoadEffect(std::string_view name);

}  // namespace engine
