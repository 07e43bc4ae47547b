#pragma once

#include <vector>

namespace playtest::bench {

struct Cost {
  double wallSeconds = 0;
  // What this thread spent, which a busy machine does not add to.
  double cpuSeconds = 0;
};

class Stopwatch {
 public:
  // Since it was made.
  Cost Elapsed() const;

 private:
  static Cost Now();

  Cost _start = Now();
};

// The sample that this share (0..1) of them stays within.
double Percentile(std::vector<double> samples, double share);
inline double Median(const std::vector<double>& samples) { return Percentile(samples, 0.5); }

// What the process holds of the machine's memory: now, and at most so far.
double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace playtest::bench
