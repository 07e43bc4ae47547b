/*
 * Draws a clip at random for each play and otherwise goes through the usual components.
 */
#include "audio/random_audio_object.h"

#include <utility>

#include "engine/core/random.h"

namespace audio {

RandomAudioObject::RandomAudioObject(std::vector<const engine::AudioClip*> clips,
                                     AudioObjectComponents components)
    : AudioObject(nullptr, std::move(components)), clips(std::move(clips)) {}

void RandomAudioObject::Play() {
  // Leaving before the components run spares their side effects, such as stopping the last play.
  if (clips.empty()) return;
  const AudioPlayInfo info = RunComponents();
  PlayClip(engine::random::Pick(clips), info);
}

}  // namespace audio
