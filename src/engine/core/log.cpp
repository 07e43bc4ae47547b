/*
 * Sends a line to the innermost living Capture, or else to the console. Captures are linked
 * through _outer like a stack, so they must end in the reverse order of their creation.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine::log {
namespace {

Capture* innermost = nullptr;

}  // namespace

void Write(Level level, std::string_view line) {
  if (innermost) return innermost->_sink(level, line);
  const char* prefix = level == Level::Error     ? "error: "
                       : level == Level::Warning ? "warning: "
                                                 : "";
  // The length is passed because a string_view need not end in a null.
  std::fprintf(level >= Level::Warning ? stderr : stdout, "%s%.*s\n", prefix,
               static_cast<int>(line.size()), line.data());
}

Capture::Capture(Sink sink) : _sink(std::move(sink)), _outer(std::exchange(innermost, this)) {}

Capture::~Capture() { innermost = _outer; }

}  // namespace engine::log
