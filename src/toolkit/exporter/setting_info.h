#pragma once

#include <string>

namespace toolkit {

// The folders into which the exporter writes its classes and its data.
struct SettingInfo {
  std::string scriptOutput;
  std::string dataOutput;
};

}  // namespace toolkit
