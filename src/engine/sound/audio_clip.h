#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// A sound file. Only its length is read here; its samples are decoded when it is first heard.
class AudioClip {
 public:
  // Throws if the file cannot be read.
  explicit AudioClip(std::filesystem::path path);

  const std::filesystem::path& Path() const { return _path; }
  std::string Name() const { return _path.stem().string(); }
  // In seconds.
  float Length() const { return _length; }

 private:
  std::filesystem::path _path;
  float _length = 0;
};

// The run's clip of assets/sound/<name>.ogg. Null, with one error line, if that cannot be read.
const AudioClip* LoadClip(std::string_view name);

}  // namespace engine
