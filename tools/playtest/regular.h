#pragma once

#include <cstdint>

#include "playtest/errands.h"
#include "playtest/newcomer.h"

namespace playtest {

// Somebody who knows the game, for the length of one sitting: greets the visitors, runs errands,
// holds the quick button while it is lit and pops a bubble now and then. Takes every offer with the
// ad, which costs nothing here since no ad is shown. Tutorials, other dialogs, claims and the
// tapping, at half the speed, are left to a Newcomer.
class Regular {
 public:
  // A treat is one fever paid in bells.
  Regular(Session& session, std::uint32_t seed, bool wantsTreat);

  // A few touches at most, and the wait until the next.
  void Move();

  // How long something has been standing between the player and the field.
  double SecondsBlocked() const { return engine::Time::Now() - _lastFree; }
  int OffersTakenWithAd() const { return _offersTakenWithAd; }

 private:
  bool TakeOfferWithAd();
  bool GreetVisitor();
  bool RunErrand();
  bool BuyLevels();
  bool PopBubble();
  // False if the errand is empty. Stops at a button that something has come to cover.
  bool Run(const errands::Errand& errand);
  bool Reach(const engine::Node& button);
  void Tap(const engine::Node& node);

  Session& _session;
  Newcomer _newcomer;
  bool _wantsTreat;
  double _lastFree;
  double _nextBubble = 0;
  double _nextJourney = 0;
  int _offersTakenWithAd = 0;
};

}  // namespace playtest
