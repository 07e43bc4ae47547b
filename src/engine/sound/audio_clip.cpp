/*
 * Measures sound files and caches the clips by name, failures included.
 */
#include "engine/sound/audio_clip.h"

#include <map>
#include <optional>
#include <utility>

#include "engine/assets/asset_file.h"
#include "engine/core/errors.h"
#include "engine/core/run.h"
#include "engine/sound/ogg_file.h"

namespace engine {
namespace {

struct LoadedClips {
  std::map<std::string, std::optional<AudioClip>> byName;
};

}  // namespace

AudioClip::AudioClip(std::filesystem::path path) : _path(std::move(path)) {
  const OggFile file(_path);
  // 66150 frames at 44100 a second last 1.5 seconds.
  _length = static_cast<float>(file.FrameCount()) / static_cast<float>(file.SampleRate());
}

const AudioClip* LoadClip(std::string_view name) {
  // A failed load leaves an empty entry, so later calls return null without reading the file
  // again. Map entries do not move, so the pointers handed out stay valid.
  const auto [entry, isNew] = RunLocal<LoadedClips>().byName.try_emplace(std::string(name));
  std::optional<AudioClip>& clip = entry->second;
  if (isNew) {
    const auto path = AssetPath("sound/" + entry->first + ".ogg");
    Guarded([&] { clip.emplace(path); });
  }
  return clip ? &*clip : nullptr;
}

}  // namespace engine
