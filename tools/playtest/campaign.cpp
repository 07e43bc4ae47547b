/*
 * Plays the game through simulated weeks, three sittings a day, and checks how its progress is
 * paced. For each sitting the clock is moved forward, the game started and a player makes moves,
 * with progress observed after every move. The run ends when the theme has been cleared and enough
 * days have passed, on the last allowed day, or at a failure. Most figures stop changing once the
 * theme is cleared, so they describe the way there.
 */
#include "playtest/campaign.h"

#include <array>
#include <optional>
#include <random>

#include "playtest/regular.h"
#include "playtest/standing.h"

namespace playtest {
namespace {

using namespace std::chrono_literals;
using engine::WallTime;

// Coarser than a screen's frame, so that weeks of play fit into a check.
constexpr float kFrameSeconds = 1 / 20.0f;
// Breakfast, lunch and evening, counted from breakfast.
constexpr std::array kSittingStarts = {0h, 5h, 12h};
constexpr auto kSittingLength = 10min;
constexpr double kStallSeconds = 60;

// Both bounds are allowed values, so 0 to 0 demands exactly none.
struct Mark {
  std::string_view figure;
  double least;
  double most;
};

constexpr Mark kFirstSpirit{"first_spirit_minutes", 0, 3};
constexpr Mark kSecondTheme{"theme2_day", 2, 5};
constexpr Mark kCleared{"theme1_cleared_day", 10, 21};
constexpr Mark kEmptySittings{"sittings_without_purchase", 0, 0};
constexpr Mark kLongestLull{"longest_days_without_news", 0, 2};
// Past its mark, to show by how much that is missed.
constexpr int kLastDay = 30;

// Keeps the fraction: 90 seconds are 1.5 minutes.
template <class Unit>
double In(std::chrono::seconds span) {
  return std::chrono::duration<double, typename Unit::period>(span).count();
}

class Campaign {
 public:
  Campaign(std::uint32_t seed, Report& report) : _report(report), _luck(seed) {
    _session.host.frameSeconds = kFrameSeconds;
  }

  void Play(int leastDays) {
    // Sitting 4, for example, has 4 % 3 = 1 and 4 / 3 = 1, which is lunch on day 2.
    for (std::size_t sitting = 0;; ++sitting) {
      const auto hour = kSittingStarts[sitting % kSittingStarts.size()];
      const std::chrono::days daysPast(sitting / kSittingStarts.size());
      const bool isEvening = hour == kSittingStarts.back();
      _day = static_cast<int>(daysPast.count()) + 1;
      Open(_start + daysPast + hour);
      Sit(/*wantsTreat=*/isEvening);
      if (isEvening) WriteDiary();
      if (IsOver(leastDays)) break;
      _session.Quit();
    }
    // The figures are read while the game is still running, which is why the loop breaks before
    // its own Quit. Errors are taken after the last Quit, so those from closing count too.
    WriteFigures();
    _session.Quit();
    _report.TakeErrors(_session.errors);
  }

 private:
  WallTime Now() const { return _session.host.Now(); }

  // Asked after every sitting, so the run can end in the middle of a day. Once the theme is
  // cleared, leastDays only prolongs the play; until then the last day is the limit.
  bool IsOver(int leastDays) const {
    if (_report.HasFailed() || !_session.errors.empty()) return true;
    return _day >= (_clearedDay ? leastDays : kLastDay);
  }

  void Open(WallTime time) {
    // The sitting's time is absolute, so an overrun of the previous sitting does not shift the
    // later ones.
    _session.host.Skip(time - Now());
    // Or every sitting would be dealt the same luck.
    _session.host.device.randomSeed = _luck();
    _session.Start();
  }

  void Sit(bool wantsTreat) {
    const WallTime end = Now() + kSittingLength;
    // Compared again at the end: a sitting with unchanged levels counts as one without a purchase.
    // A stall returns before that, as it fails the report anyway.
    const int levels = standing::Levels();
    Regular player(_session, _luck(), wantsTreat);
    while (Now() < end) {
      player.Move();
      Observe();
      if (player.SecondsBlocked() > kStallSeconds) {
        return _report.Fail(fmt::format("stalled on day {}", _day));
      }
    }
    _offersTakenWithAd += player.OffersTakenWithAd();
    if (!_clearedDay && standing::Levels() == levels) ++_emptySittings;
  }

  void Observe() {
    // Also freezes the lull, so playing on to reach leastDays does not lengthen it.
    if (_clearedDay) return;
    if (!_firstSpirit && standing::HasSpirit())
      _firstSpirit = In<std::chrono::minutes>(Now() - _start);
    if (!_secondThemeDay && standing::IsMapOpen()) _secondThemeDay = _day;
    if (standing::IsThemeRewardTaken()) _clearedDay = _day;
    // Has to come before the news below resets the start, or the last stretch of each lull would
    // be lost. The time between sittings counts as well, nights included.
    _longestLull = std::max(_longestLull, Now() - _lastNews);
    if (const int milestones = standing::Milestones(); milestones > _milestones) {
      _milestones = milestones;
      _lastNews = Now();
    }
  }

  void WriteDiary() const {
    _report.Figure(fmt::format("day_{}", _day),
                   fmt::format("themes {:.1f}% and {:.1f}%, quests {}, grades {}, costumes {}",
                               standing::ThemePercent(1), standing::ThemePercent(2),
                               standing::Quests(), standing::Grades(), standing::Costumes()));
  }

  void WriteFigures() {
    Measure(kFirstSpirit, _firstSpirit);
    Measure(kSecondTheme, _secondThemeDay);
    Measure(kCleared, _clearedDay);
    Measure(kEmptySittings, _emptySittings);
    Measure(kLongestLull, In<std::chrono::days>(_longestLull));
    _report.Figure("offers_taken_with_ad", _offersTakenWithAd);
    // Or the figures above would describe a game played with the plain choice.
    _report.Require(_offersTakenWithAd > 0, "no offer was taken with the ad");
    _report.Figure("days", _day);
    _report.Figure("quests_claimed", standing::Quests());
    _report.Figure("grades_claimed", standing::Grades());
    _report.Figure("grades_left", standing::GradesLeft());
    _report.Figure("costumes", standing::Costumes());
    _report.Figure("special_spirits", standing::SpecialSpirits());
    _report.Figure("theme2_percent", fmt::format("{:.1f}", standing::ThemePercent(2)));
    // Checked only if the run ended on the day of clearing; with more days to play, the second
    // theme may well be finished.
    if (_day == _clearedDay) {
      _report.Require(standing::ThemePercent(2) < 100, "the second theme is used up too soon");
    }
  }

  // Something that never happened is reported as "never" and fails its mark.
  void Measure(const Mark& mark, std::optional<double> value) {
    _report.Figure(mark.figure, value ? fmt::format("{:.3g}", *value) : "never");
    _report.Require(value && *value >= mark.least && *value <= mark.most,
                    fmt::format("{} is not within {} to {}", mark.figure, mark.least, mark.most));
  }

  Report& _report;
  std::mt19937 _luck;
  // Must stay above the start time, whose initializer reads this session's clock; the start in
  // turn must precede the last news, which copies it.
  Session _session;
  const WallTime _start = Now();
  int _day = 0;

  std::optional<double> _firstSpirit;
  std::optional<int> _secondThemeDay;
  std::optional<int> _clearedDay;
  int _emptySittings = 0;
  int _offersTakenWithAd = 0;
  int _milestones = 0;
  WallTime _lastNews = _start;
  std::chrono::seconds _longestLull{};
};

}  // namespace

// The seed goes into the report first, so that a run can be repeated with the same draws of luck.
void RunCampaign(const Arguments& arguments, Report& report) {
  const auto seed = static_cast<std::uint32_t>(NumberArgument(arguments, 0, 1));
  report.Figure("seed", seed);
  Campaign(seed, report).Play(NumberArgument(arguments, 1, 0));
}

}  // namespace playtest
