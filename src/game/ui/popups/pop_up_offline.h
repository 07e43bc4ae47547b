#pragma once

#include <optional>

#include "common/big_number/listed_int.h"
#include "engine/text/text.h"
#include "game/ui/popups/pop_up.h"

namespace data {
class LocalizationText;
}

namespace game {

// Offers the income of an absence, plainly or multiplied for an ad. The offer stays in the save
// until it is taken, so that it outlives a minimise and a kill, and it is paid exactly once:
// plainly if the game quits first. A later absence adds to an offer not yet taken.
class PopUpOffline : public PopUp {
 public:
  struct Offer {
    // Of the absences it covers, as counted.
    int minutes = 0;
    common::Groups fish;
    common::Groups hearts;
  };

  data::LocalizationText* dateAmountText = nullptr;
  engine::Text* fishAmountText = nullptr;
  engine::Text* heartAmountText = nullptr;
  engine::Text* weightText = nullptr;
  DefaultButton* button = nullptr;
  DefaultButton* adButton = nullptr;

  using PopUp::Close;
  using PopUp::Open;
  // For an absence of `h` hours and `m` minutes. Replaces an offer not yet taken.
  void Open(int h, int m, const common::Groups& fishAmount, const common::Groups& heartAmount);
  // Takes the offer.
  void Close(bool isAd);
  // The offer not yet taken, whether it is shown or not: a start during the intro shows none.
  std::optional<Offer> PendingOffer() const;

 protected:
  void OnQuit() override { CreditPendingOffer(); }

 private:
  void Pay(Offer offer, bool isAd);
  void CreditPendingOffer();
  void Forget();

  float _adWeight = 1;
};

}  // namespace game
