#pragma once

#include <map>

#include "game/ui/buttons/default_button.h"
#include "playtest/session.h"

namespace playtest {

// What a tour has gathered so far.
struct Album {
  std::filesystem::path folder;
  int pictures = 0;
  // Each with the first picture that shows it.
  std::map<std::string, std::string> flaws = {};
};

// Walks through a session with a camera. Throws std::runtime_error where the way is barred.
class Tourist {
 public:
  // `prefix` begins the name of each of its pictures.
  Tourist(Session& session, Album& album, std::string prefix)
      : session(session), _album(album), _prefix(std::move(prefix)) {}

  Session& session;

  // Notes the flaws of what is on screen under that name.
  void Audit(std::string_view name);
  // Runs one frame, writes its picture and audits it.
  void Picture(std::string_view name);
  // The same, with the longest amount there can be in place of every big one.
  void PictureWithLongestAmounts(std::string_view name);

  // Taps it, and waits until what that sets off has come to rest.
  void Press(const engine::Node& node);
  void Await(std::string_view what, const std::function<bool()>& condition);
  void Settle();

  // By its button.
  template <class PopUp>
  PopUp& Open() {
    PopUp& popUp = session.Find<PopUp>();
    Press(popUp.openButton->GetNode());
    return popUp;
  }

  void CloseTopPopUp();

 private:
  Album& _album;
  std::string _prefix;
};

}  // namespace playtest
