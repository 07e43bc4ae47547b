/*
 * Turns the JSON of an effect into an Effect. ReadEffect goes through the emitters, and
 * ReadEmitter passes most fields to the Read overload for their type. A field that is absent keeps
 * the default set in Emitter, and a malformed one throws out of the reader.
 */
#include "engine/particles/effect.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/assets/atlas.h"
#include "engine/assets/json_asset.h"

namespace engine {
namespace {

void Read(const Json& json, FloatRange& range) {
  // A single number stands for both ends: 5 gives the range 5 to 5, and [2, 8] gives 2 to 8.
  const Vec2 ends = json.is_array() ? ReadPair(json) : Vec2{json.get<float>()};
  range = {ends.x, ends.y};
}

void Read(const Json& json, Vec2& pair) { pair = ReadPair(json); }

void Read(const Json& json, const Sprite*& sprite) {
  sprite = &LoadSprite(json.get<std::string>());
}

void Read(const Json& json, Color& color) {
  const std::optional<Color> parsed = Color::Parse(json.get<std::string>());
  if (!parsed) throw std::runtime_error(json.dump() + " is no colour");
  color = *parsed;
}

template <class T>
  requires std::is_arithmetic_v<T>
void Read(const Json& json, T& value) {
  json.get_to(value);
}

template <class T>
void Read(const Json& json, std::vector<T>& list) {
  // Particles pick from these lists and interpolate along them, and neither works without an
  // element.
  if (json.empty()) throw std::runtime_error("a list is empty");
  // Drops the default, such as the white in colors, so that the file's list replaces it.
  list.clear();
  for (const Json& element : json) Read(element, list.emplace_back());
}

Emitter ReadEmitter(const Json& json) {
  const auto optional = [&json](const char* name, auto& field) {
    // Indexing a const object by a missing key is undefined in this JSON library, so the check
    // must come first.
    if (json.contains(name)) Read(json[name], field);
  };
  Emitter emitter;
  // The one required field: at() throws if it is missing.
  Read(json.at("sprites"), emitter.sprites);
  optional("colors", emitter.colors);
  optional("delay", emitter.delay);
  optional("burst", emitter.burst);
  optional("rate", emitter.rate);
  optional("life", emitter.life);
  optional("size", emitter.size);
  optional("area", emitter.area);
  optional("radius", emitter.radius);
  optional("angle", emitter.angle);
  optional("speed", emitter.speed);
  optional("gravity", emitter.gravity);
  optional("drag", emitter.drag);
  optional("rotation", emitter.rotation);
  optional("spin", emitter.spin);
  optional("align", emitter.align);
  optional("sway", emitter.sway);
  optional("sizeOverLife", emitter.sizeOverLife);
  optional("alphaOverLife", emitter.alphaOverLife);
  optional("follow", emitter.follow);
  if (json.contains("offset")) emitter.offset = ReadArtPoint(json["offset"]);
  return emitter;
}

Effect ReadEffect(const Json& json) {
  Effect effect{
      .duration = json.value("duration", 0.0f), .loop = json.value("loop", false), .emitters = {}};
  for (const Json& emitter : json.at("emitters")) effect.emitters.push_back(ReadEmitter(emitter));
  // ParticleSystem takes its first stream without checking that there is one.
  if (effect.emitters.empty()) throw std::runtime_error("it has no emitter");
  return effect;
}

}  // namespace

const Effect& LoadEffect(std::string_view name) {
  return LoadJsonAsset<Effect>("effects", name, ReadEffect);
}

}  // namespace engine
