#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// The kinds of tween. Unless a start is given, each begins from the value it finds.
namespace engine::tween {

// Calls `set` with values from `from` to `to`.
template <class T>
Tween Value(const Object& target, T from, T to, float seconds,
            std::type_identity_t<std::function<void(T)>> set) {
  return {target, seconds, [=] { return [=](float t) { set(Lerp(from, to, t)); }; }};
}

// Animates a field of the target.
template <class T>
Tween Field(const Object& target, T& field, std::type_identity_t<T> to, float seconds) {
  return {target, seconds, [&field, to] {
            return [&field, from = field, to](float t) { field = Lerp(from, to, t); };
          }};
}
template <class T>
Tween Field(const Object& target, T& field, std::type_identity_t<T> from,
            std::type_identity_t<T> to, float seconds) {
  return Value<T>(target, from, to, seconds, [&field](T value) { field = value; });
}

// For whatever has a `color`.
template <class Graphic>
Tween Fade(Graphic& graphic, float alpha, float seconds) {
  return Field(graphic, graphic.color.a, alpha, seconds);
}

// For whatever has a `fillAmount`.
template <class Image>
Tween Fill(Image& image, float amount, float seconds) {
  return Field(image, image.fillAmount, amount, seconds);
}

// These two and Path know their distance, and so can be SpeedBased().
Tween Move(Node& node, Vec2 worldPosition, float seconds);
Tween LocalMove(Node& node, Vec2 position, float seconds);
Tween LocalMoveX(Node& node, float x, float seconds);
Tween LocalMoveY(Node& node, float y, float seconds);
Tween LocalJump(Node& node, Vec2 position, float height, float seconds);
Tween Scale(Node& node, float scale, float seconds);
// To the angle as given, however many turns away that is.
Tween Rotate(Node& node, float degrees, float seconds);

struct Wobble {
  // Swings a second.
  int vibrato = 10;
  // How far it swings to the other side, 0..1.
  float elasticity = 1;
};

// The share of a punch's strength at progress t: out, back and forth ever less, and to rest.
float PunchCurve(float t, float seconds, Wobble wobble);

// These add to the node's value and leave it as they found it.
Tween PunchScale(Node& node, Vec2 strength, float seconds, Wobble wobble = {});
Tween PunchPosition(Node& node, Vec2 strength, float seconds, Wobble wobble = {});
Tween ShakePosition(Node& node, Vec2 strength, float seconds, int vibrato);

struct PathOptions {
  // Straight pieces to each stretch of the curve.
  int resolution = 10;
  // If above 0, the node's top leans toward the point this share of the path ahead.
  float lookAhead = 0;
};

// From where the node is through the world points on a Catmull-Rom curve, at an even pace.
Tween Path(Node& node, std::vector<Vec2> points, float seconds, PathOptions options = {});

// An empty timeline for Append and Join.
Tween Sequence(const Object& owner);

void KillAll(const Object& target);
// These two act on every tween filed under the id.
void Restart(const std::string& id);
void Kill(const std::string& id);

}  // namespace engine::tween
