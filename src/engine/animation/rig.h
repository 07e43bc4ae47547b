#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/rig_data.h"
#include "engine/render/drawable.h"

namespace engine {

// Plays and draws a cut-out skeleton, on the field or under a canvas. It begins in its `start`
// animation and goes back to that when it is hidden or pooled; skins and `flipX` stay.
class Rig : public Drawable {
 public:
  // A sprite of the current pose, placed in the rig's pixels.
  struct Part {
    const Sprite* sprite;
    Affine placement;
    float alpha;
  };

  explicit Rig(const RigData* data = nullptr);

  bool flipX = false;
  // Scales the pace of the animation.
  float speed = 1;
  // Called for the animation's events, drawn or not.
  std::function<void(std::string_view)> onEvent;

  // Other data begins in its own `start`, with the default skin.
  void SetData(const RigData& data);
  const RigData& Data() const { return *_data; }

  bool HasSkin(std::string_view name) const;
  void SetSkin(std::string_view name) { SetSkins({std::string(name)}); }
  // Worn over the default skin, the later one winning. An unknown one is logged and left out.
  void SetSkins(std::vector<std::string> names);
  const std::vector<std::string>& Skins() const { return _skins; }

  // From its beginning, also if it is playing already. An unknown name is logged and ignored.
  void Play(std::string_view name);
  void Play(std::string_view name, bool loop);
  // Empty if there is none.
  const std::string& CurrentAnimation() const;
  const RigAnimation* Animation() const { return _current.animation; }
  // It has run out and holds its last pose.
  bool IsFinished() const { return _isFinished; }

  // Back to front.
  void ForEachPart(const std::function<void(const Part&)>& visit) const;
  void Draw(DrawContext& context) override;

 protected:
  void OnEnable() override;
  void Animate() override;
  void OnDisable() override { Rewind(); }
  void OnReset() override { Rewind(); }

 private:
  struct Playhead {
    const RigAnimation* animation = nullptr;
    float time = 0;
  };

  // What a slot was last told to show, and the sprite of the outfit that that is.
  struct Shown {
    const std::string* show = nullptr;
    const Sprite* sprite = nullptr;
  };

  void Wear(const RigSkin& skin);
  const RigAnimation* FindOrReport(std::string_view name) const;
  void Begin(const RigAnimation* animation, bool loop);
  void Rewind();
  void ScatterPhase();
  bool FireEvents(float from, float to);
  float FadeWeight() const;
  std::vector<Affine> PoseBones() const;

  const RigData* _data = nullptr;
  std::vector<std::string> _skins;
  // The worn skins merged, for each slot.
  std::vector<SlotSprites> _outfit;
  // A slot shows the same for many frames, and looking it up by name each time is slow.
  mutable std::vector<Shown> _shown;
  Playhead _current;
  // Frozen where it was left, while the current one fades in.
  Playhead _previous;
  float _fadeElapsed = 0;
  std::uint32_t _playCount = 0;
  bool _isLooping = false;
  bool _isFinished = false;
  bool _wasToldToPlay = false;
};

}  // namespace engine
