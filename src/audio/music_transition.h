#pragma once

namespace audio {

enum class MusicTransition {
  EaseSwift,       // At once.
  EaseLinearFade,  // Out, then in: takes twice the duration.
  EaseCrossFade,
};

}  // namespace audio
