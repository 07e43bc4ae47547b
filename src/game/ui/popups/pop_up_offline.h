#pragma once

#include <optional>

#include "common/big_number/listed_int.h"
#include "engine/text/text.h"
#include "game/ui/popups/pop_up.h"

namespace data {
class LocalizationText;
}

namespace game {

// Offers the income of an absence, plainly or multiplied for an ad. An offer is paid exactly once,
// plainly if the game quits before it is taken. A new offer replaces one not yet taken, since the
// game keeps the start of that absence while it is open: the new one covers it.
class PopUpOffline : public PopUp {
 public:
  data::LocalizationText* dateAmountText = nullptr;
  engine::Text* fishAmountText = nullptr;
  engine::Text* heartAmountText = nullptr;
  engine::Text* weightText = nullptr;
  DefaultButton* button = nullptr;
  DefaultButton* adButton = nullptr;

  using PopUp::Close;
  using PopUp::Open;
  // For an absence of `h` hours and `m` minutes.
  void Open(int h, int m, const common::Groups& fishAmount, const common::Groups& heartAmount);
  // Takes the offer.
  void Close(bool isAd);
  // An offer is open and not yet taken.
  bool HasOffer() const { return _offer.has_value(); }

 protected:
  void OnQuit() override { CreditPendingOffer(); }

 private:
  struct Offer {
    common::Groups fish;
    common::Groups hearts;
    float adWeight = 1;
  };

  void Pay(Offer offer, bool isAd);
  void CreditPendingOffer();

  std::optional<Offer> _offer;
};

}  // namespace game
