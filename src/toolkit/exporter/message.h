#pragma once

#include <chrono>
#include <string>

namespace toolkit {

enum class MessageLogType { Text = 0, Path = 1 };

// One line of the exporter's log.
struct Message {
  std::chrono::system_clock::time_point date;
  std::string text;
  MessageLogType type = MessageLogType::Text;
};

// Where an exporter shows its log.
class IConsole {
 public:
  virtual ~IConsole() = default;

  virtual void Write(const Message& message) = 0;
};

}  // namespace toolkit
