#pragma once

#include <utility>

#include "support/engine_test.h"
#include "support/probe.h"

namespace test {

class ProbeTest : public EngineTest {
 protected:
  // The probes go before their story does.
  ~ProbeTest() override { app.reset(); }

  Probe& AddProbe(engine::Node& parent, const std::string& name) {
    return parent.AddChild(name).Add<Probe>(story, name);
  }
  std::string TakeStory() { return std::exchange(story, {}); }

  std::string story;
};

}  // namespace test
