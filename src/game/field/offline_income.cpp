/*
 * Works out what an absence earned in fish and hearts. ComputeOfflineIncome brings the time into
 * the range from zero to the configured maximum and hands it to ShortAbsence or LongAbsence. Both
 * turn it into whole taps, seconds and bubbles and multiply the rates by these, but LongAbsence
 * gives the time past the threshold a weight of its own. The rules are read from the config on
 * each call.
 */
#include "game/field/offline_income.h"

#include <algorithm>

#include "data/tables/data_config.h"
#include "engine/core/log.h"

namespace game {

using namespace common;
using namespace common::ListedIntExpression;
using data::DataConfig;

namespace {

namespace log = engine::log;

struct Rules {
  // Configured in minutes and used in seconds.
  float threshold = DataConfig::Get("offline_threshold") * 60;
  float weightBeyond = DataConfig::Get("offline_weight");
  float tapInterval = DataConfig::Get("auto_tap_interval");
  float bubblePeriod = DataConfig::Get("bubble_interval") + DataConfig::Get("bubble_delay");
};

// Works on its own copy, so the caller's rates stay as they are.
template <class Factor>
Groups Times(Groups value, Factor factor) {
  return MulValue(value, factor);
}

template <class Number>
int Trunc(Number value) {
  return static_cast<int>(value);
}

OfflineIncome ShortAbsence(double seconds, const IncomeRates& rates, const Rules& rules) {
  // Only finished intervals pay: 100 seconds with a tap every 7 make 14 taps.
  const int taps = Trunc(seconds / rules.tapInterval);
  const int bubbles = Trunc(seconds / rules.bubblePeriod);
  Groups fish = Times(rates.fishPerTap, taps);
  const Groups perSec = Times(rates.fishPerSec, Trunc(seconds));
  const Groups hearts = Times(Times(rates.heartPerPop, rates.ghostCount), bubbles);

  log::Info(
      "{}초동안\n{}회만큼 자동탭하여 {}만큼의 물고기가 쌓였습니다.\n"
      "초당 {}만큼의 물고기가 쌓였습니다.\n"
      "{}마리의 퀴몽이 {}번씩 버블을 생성하여 {}만큼의 하트를 만들었습니다.",
      Trunc(seconds), taps, ListToString(fish), ListToString(perSec), rates.ghostCount, bubbles,
      ListToString(hearts));
  // The two shares of fish are joined only here, so that the log above can show them apart.
  return {.isLong = false, .fish = AddValue(fish, perSec), .hearts = hearts};
}

OfflineIncome LongAbsence(double seconds, const IncomeRates& rates, const Rules& rules) {
  const auto weighted = [&](int upToThreshold, int beyond) {
    return rules.weightBeyond * static_cast<float>(beyond) + static_cast<float>(upToThreshold);
  };
  const int fullSeconds = Trunc(rules.threshold);
  const int fullTaps = Trunc(rules.threshold / rules.tapInterval);
  // Subtracting from the total keeps the tap that is under way at the threshold. With a threshold
  // of 600, an absence of 900 seconds and a tap every 7, this gives 128 - 85 = 43, where 300 / 7
  // would give 42. At a weight of 0.5 the fish are then paid for 85 + 21.5 = 106.5 taps.
  const int laterTaps = Trunc(seconds / rules.tapInterval) - fullTaps;
  const int fullBubbles = Trunc(rules.threshold / rules.bubblePeriod);
  const int laterBubbles = Trunc(seconds / rules.bubblePeriod) - fullBubbles;

  Groups fish = Times(rates.fishPerTap, weighted(fullTaps, laterTaps));
  const Groups perSec =
      Times(rates.fishPerSec, weighted(fullSeconds, Trunc(seconds - rules.threshold)));
  const Groups hearts =
      Times(Times(rates.heartPerPop, rates.ghostCount), weighted(fullBubbles, laterBubbles));

  // The placeholders are numbered because the threshold and the absence appear more than once, so
  // the arguments must keep their order.
  log::Info(
      "{0}초까지 {2}회만큼, 이후로 {1}초까지 {3}회만큼 자동탭하였으며, "
      "{4}만큼의 물고기가 쌓였습니다.\n"
      "{1}초까지 {5}만큼의 물고기가 쌓였습니다.\n"
      "{6}마리의 퀴몽이{0}초까지 {7}회만큼 이후로 {1}초까지 {8}회만큼 버블을 생성하여 \n"
      "{9}만큼의 하트를 만들었습니다.",
      fullSeconds, Trunc(seconds), fullTaps, laterTaps, ListToString(fish), ListToString(perSec),
      rates.ghostCount, fullBubbles, laterBubbles, ListToString(hearts));
  return {.isLong = true, .fish = AddValue(fish, perSec), .hearts = hearts};
}

}  // namespace

OfflineIncome ComputeOfflineIncome(std::chrono::seconds absence, const IncomeRates& rates) {
  const auto total = std::max<std::int64_t>(absence.count(), 0);
  log::Info("마지막 접속 후 지난 시간 : {0}시간 {1}분 {2}초", total / 3600, total / 60 % 60,
            total % 60);

  // A maximum of 480 turns an absence of 10 hours into 28800 seconds, while the log above shows
  // the whole of it.
  const double seconds =
      std::min<double>(static_cast<double>(total), DataConfig::Get("offline_max") * 60);
  const Rules rules;
  // An absence of exactly the threshold is still a short one.
  OfflineIncome income = seconds <= rules.threshold ? ShortAbsence(seconds, rates, rules)
                                                    : LongAbsence(seconds, rates, rules);
  income.counted = std::chrono::seconds(Trunc(seconds));
  return income;
}

}  // namespace game
