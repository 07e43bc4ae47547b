/*
 * Gives a test an asset folder of its own inside the data folder, and a matcher for load errors
 * that name a file.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/errors.h"
#include "support/engine_test.h"
#include "support/files.h"

namespace test {

// A run that has the shipped sprites, but only the rigs and effects that the test writes.
class AssetTest : public EngineTest {
 protected:
  AssetTest() {
    // The base class has already started a run on the shipped folder; it ends before the folder
    // changes, and a new one starts afterwards.
    app.reset();
    const std::filesystem::path shipped = host.device.assetFolder;
    host.device.assetFolder = host.device.dataFolder / "assets";
    std::filesystem::create_directory(host.device.assetFolder);
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
      const std::filesystem::path name = entry.path().filename();
      if (name == "rigs" || name == "effects") continue;
      // These are links, so writing below one would change the shipped assets; keep WriteAsset to
      // rigs, effects and new names.
      std::filesystem::create_symlink(entry.path(), host.device.assetFolder / name);
    }
    StartRun();
  }

  void WriteAsset(const std::string& relativePath, std::string_view text) {
    WriteFile(host.device.assetFolder / relativePath, text);
  }
};

inline auto FailsNaming(const std::string& file) {
  return testing::ThrowsMessage<engine::FatalError>(testing::HasSubstr(file));
}

}  // namespace test
