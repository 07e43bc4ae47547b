/*
 * Drives a game session by taps and timed waits, and records pictures and flaws of its screens in
 * the caller's album. Taps wait through Await first, so a blocked step ends in an exception.
 */
#include "playtest/tourist.h"

#include <fmt/core.h>

#include <regex>
#include <stdexcept>

#include "engine/text/text.h"
#include "playtest/screen.h"
#include "playtest/tour_audit.h"

namespace playtest {
namespace {

constexpr float kSettleSeconds = 0.7f;
constexpr float kPatienceSeconds = 30;

}  // namespace

void Tourist::Audit(std::string_view name) {
  for (const std::string& flaw : AuditScreen()) {
    // emplace leaves an existing key alone, so a repeated flaw keeps its first picture.
    _album.flaws.emplace(flaw, fmt::format("{}_{}", _prefix, name));
  }
}

void Tourist::Picture(std::string_view name) {
  session.Screenshot(_album.folder / fmt::format("{}_{}.png", _prefix, name));
  ++_album.pictures;
  Audit(name);
}

// No table goes that far, so the amounts are written over on the screen itself.
void Tourist::PictureWithLongestAmounts(std::string_view name) {
  // Needs a decimal point and a lowercase suffix: "12.5k" becomes "999.99aaa", while "1500" and
  // "3.5" stay.
  const std::regex bigAmount(R"(\d+\.\d+[a-z]+)");
  for (engine::Text* text : TextsOnScreen()) {
    text->SetText(std::regex_replace(text->GetText(), bigAmount, "999.99aaa"));
  }
  Picture(name);
}

void Tourist::Press(const engine::Node& node) {
  Await(node.name + " to be within reach", [&] { return session.CanPress(node); });
  session.Tap(node);
  Settle();
}

void Tourist::Await(std::string_view what, const std::function<bool()>& condition) {
  if (session.RunUntil(condition, kPatienceSeconds)) return;
  // Must precede the throw, so that the album shows where the tour got stuck.
  Picture("stalled");
  throw std::runtime_error(fmt::format("{} waited in vain for {}", _prefix, what));
}

void Tourist::Settle() { session.Seconds(kSettleSeconds); }

void Tourist::CloseTopPopUp() {
  // Throws if none appears in time, so the dereference below is reached only after one was seen.
  Await("a pop-up", screen::TopPopUp);
  Press(screen::WayOut(*screen::TopPopUp()));
}

}  // namespace playtest
