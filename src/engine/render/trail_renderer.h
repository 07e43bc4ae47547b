#pragma once

#include <deque>

#include "engine/render/drawable.h"

namespace engine {

// A ribbon along the way its node has come, thinning and fading with age.
class TrailRenderer : public Drawable {
 public:
  bool isEmitting = true;
  float seconds = 0.3f;
  // At the head, in world units.
  float width = 0.2f;

  void Clear() { _points.clear(); }

  void Draw(DrawContext& context) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override { Clear(); }

 private:
  struct Point {
    Vec2 world;
    double time;
    // False where emitting began again, so that no ribbon spans the gap.
    bool isJoined;
  };

  float Freshness(const Point& point) const;
  Vec2 HalfWidthAt(std::size_t index) const;

  std::deque<Point> _points;
  bool _wasEmitting = false;
};

}  // namespace engine
