/*
 * Reads the clocks and the process's memory for the benchmarks, and picks percentiles from their
 * samples. A stopwatch keeps the wall and CPU time of its making and subtracts them on request, so
 * it can be read repeatedly. CPU time is per thread, so it must be read on the thread that made
 * it.
 */
#include "playtest/bench_meters.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace playtest::bench {
namespace {

double SecondsOn(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

// Linux gives these values in kB: "VmRSS: 20480 kB" becomes 20, as the number's parsing skips the
// blanks and stops at the unit.
double StatusMegabytes(const std::string& label) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(label)) return std::stod(line.substr(label.size())) / 1024;
  }
  throw std::runtime_error("this system does not say how much memory a process holds");
}

}  // namespace

Cost Stopwatch::Elapsed() const {
  const Cost now = Now();
  return {now.wallSeconds - _start.wallSeconds, now.cpuSeconds - _start.cpuSeconds};
}

Cost Stopwatch::Now() { return {SecondsOn(CLOCK_MONOTONIC), SecondsOn(CLOCK_THREAD_CPUTIME_ID)}; }

// Takes a copy because it sorts. The rank is rounded up, so the median of four samples is the
// third.
double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(static_cast<std::size_t>(std::ceil(share * (samples.size() - 1))));
}

double ResidentMegabytes() { return StatusMegabytes("VmRSS:"); }

double PeakResidentMegabytes() { return StatusMegabytes("VmHWM:"); }

}  // namespace playtest::bench
