/*
 * Makes a uniquely named temporary folder and removes it, with its contents, on destruction.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace toolkit {

// An empty folder that goes away with the test.
class ScratchFolder {
 public:
  ScratchFolder() {
    // mkdtemp writes the final name into _path itself.
    if (!mkdtemp(_path.data())) throw std::runtime_error("Can't create " + _path);
  }
  // A copy would remove the same folder a second time, while the other still used it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(_path); }

  std::string File(const std::string& name) const { return _path + "/" + name; }

 private:
  std::string _path = std::filesystem::temp_directory_path() / "toolkit-XXXXXX";
};

}  // namespace toolkit
