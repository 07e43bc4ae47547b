#include "scenes/sounds.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "audio/components/basic_components.h"
#include "audio/components/pitch_variator.h"
#include "audio/random_audio_object.h"
#include "engine/core/run.h"

namespace scenes {
namespace {

using namespace audio;
using engine::LoadClip;
using std::make_shared;

// The loudness of each sound is in its file (tools/make_sounds); this is how its plays differ.
std::map<std::string_view, AudioObjectComponents> SoundTable() {
  // A cut is never refused and ends a running fade, so with one of the two pieces always cutting
  // in, the music follows a fever however quickly that begins and ends.
  const auto cutsIn = make_shared<AudioBGM>(MusicTransition::EaseSwift);
  const auto fadesIn = make_shared<AudioBGM>(MusicTransition::EaseCrossFade, 1.5f);

  // Starts over at each play, where a clip that still sounds would let the play go unheard.
  const auto restarts = make_shared<PlayUnique>();
  const auto wavers = make_shared<PitchRandomizer>(0.97f, 1.03f);
  const auto scatters = make_shared<PitchRandomizer>(0.88f, 1.2f);
  const auto softens = make_shared<VolumeRandomizer>(0.7f, 1.0f);
  // Both come to rest on a note of the music's key: a fifth up, and a fourth.
  const auto climbs = make_shared<PitchVariator>(1 / 8.0f, 4, 0.7f);
  const auto creeps = make_shared<PitchVariator>(1 / 24.0f, 8, 0.7f);

  return {
      {"music_calm", {fadesIn}},
      {"music_fever", {cutsIn}},

      {"tap", {restarts, wavers}},
      {"fish_land", {scatters, softens}},
      {"fish_collect", {climbs}},
      {"combo", {restarts}},
      {"combo_tomb", {restarts}},
      {"fever_start", {}},
      {"fish_fall", {}},
      {"revive", {}},
      {"deco_spawn", {restarts}},

      {"meow_1", {wavers}},
      {"meow_2", {wavers}},
      {"meow_3", {wavers}},
      {"purr", {scatters}},
      {"heart_pop", {restarts, climbs}},
      {"dance", {}},
      {"spawn_gain", {restarts}},
      {"spawn_move_start", {}},
      {"spawn_move", {restarts}},
      {"spawn_pop", {restarts}},
      {"spawn_switch", {restarts}},

      {"special", {}},
      {"big_pop", {wavers}},
      {"small_pop", {scatters}},
      {"pixel_start", {}},
      {"pixel_pop", {creeps}},
      {"umbrella_open", {wavers}},
      {"umbrella_pop", {scatters}},
      {"spell_cast", {wavers}},
      {"spell_pop", {climbs}},

      {"rat_appear", {}},
      {"rat_hit", {restarts, creeps}},
      {"rat_die", {}},
      {"delivery_arrive", {}},

      {"button", {}},
      {"button_refused", {restarts}},
      {"popup_close", {}},
      {"level_up", {restarts, creeps}},
      {"unlock", {}},
      {"toast", {}},
      {"drop", {}},
      {"piece_arrive", {creeps}},
      {"box_open", {restarts}},
      {"reveal", {}},
  };
}

struct SoundAssets {
  SoundAssets() {
    for (auto& [name, components] : SoundTable()) {
      byName[name] = std::make_unique<AudioObject>(LoadClip(name), std::move(components));
    }
    byName["meow"] = std::make_unique<RandomAudioObject>(
        std::vector{LoadClip("meow_1"), LoadClip("meow_2"), LoadClip("meow_3")},
        AudioObjectComponents{make_shared<PitchRandomizer>(0.94f, 1.12f)});
  }

  std::map<std::string_view, std::unique_ptr<AudioObject>> byName;
};

}  // namespace

AudioObject* Sound(std::string_view name) {
  const auto& assets = engine::RunLocal<SoundAssets>().byName;
  const auto found = assets.find(name);
  if (found == assets.end()) throw std::runtime_error("No sound is named " + std::string(name));
  return found->second.get();
}

}  // namespace scenes
