#pragma once

#include <string>
#include <string_view>

#include "data/localization/localization_text.h"
#include "engine/scene/node.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "game/ui/buttons/colored_button.h"
#include "game/ui/buttons/fever_button.h"
#include "game/ui/buttons/hold_down_button.h"
#include "game/ui/buttons/toggle_button.h"
#include "game/ui/popups/pop_up.h"
#include "scenes/layers.h"

// The parts that every screen is built from. All measures are canvas pixels, with y up.
namespace scenes {

namespace palette {
inline constexpr auto kInk = engine::Color::Rgb(0x35294d);
inline constexpr auto kCream = engine::Color::Rgb(0xfff6e5);
// Secondary text on cream or white.
inline constexpr auto kMuted = engine::Color::Rgb(0x7a6c9c);
// The ground behind a portrait.
inline constexpr auto kLavender = engine::Color::Rgb(0xddd6f8);
inline constexpr auto kGold = engine::Color::Rgb(0xffcf4a);
inline constexpr auto kNight = engine::Color::Rgb(0x17112b);
}  // namespace palette

namespace anchor {
inline constexpr engine::Vec2 kCenter{0.5f, 0.5f};
inline constexpr engine::Vec2 kTop{0.5f, 1};
inline constexpr engine::Vec2 kBottom{0.5f, 0};
inline constexpr engine::Vec2 kLeft{0, 0.5f};
inline constexpr engine::Vec2 kRight{1, 0.5f};
inline constexpr engine::Vec2 kTopLeft{0, 1};
inline constexpr engine::Vec2 kTopRight{1, 1};
inline constexpr engine::Vec2 kBottomLeft{0, 0};
inline constexpr engine::Vec2 kBottomRight{1, 0};
}  // namespace anchor

// Where a widget goes. `position` is its middle, seen from the anchor on its parent's rectangle.
struct Place {
  engine::Vec2 position{0};
  engine::Vec2 size{0};
  engine::Vec2 anchorMin = anchor::kCenter;
  engine::Vec2 anchorMax = anchorMin;
};

// The parent's rectangle less these margins.
Place Inset(float left, float top, float right, float bottom);
inline Place Inset(float margin = 0) { return Inset(margin, margin, margin, margin); }

engine::Node& AddBox(engine::Node& parent, std::string name, Place place);
// A box over the part of its full-screen parent that no notch or system bar covers.
engine::Node& AddSafeArea(engine::Node& parent, std::string name);

// Stretches, or nine-slices, the sprite over its place.
engine::Image& AddImage(engine::Node& parent, std::string_view address, Place place,
                        engine::Color tint = engine::kWhite);
// Keeps the sprite's proportions. With an empty address, the game supplies the sprite.
engine::Image& AddIcon(engine::Node& parent, std::string_view address, Place place);

struct TextLook {
  float size = 28;
  engine::Color color = palette::kInk;
  engine::Align align = engine::Align::Center;
  float outline = 0;
  bool wrap = false;
};

// White with an ink outline: for text over the field or on a coloured button.
TextLook Outlined(float size, engine::Align align = engine::Align::Center);

// Empty until the game writes into it.
engine::Text& AddText(engine::Node& parent, Place place, TextLook look = {});
// The localized text of `key`. With an empty key, the game chooses one.
data::LocalizationText& AddLabel(engine::Node& parent, std::string key, Place place,
                                 TextLook look = {});

// A face with the click sounds; what it shows goes under its node. It starts unavailable.
game::DefaultButton& AddButton(engine::Node& parent, std::string name, Place place,
                               std::string_view face = "ButtonAtlas[btn_cream_01]");
// These two come with a label over a price, a "done" label and a lock; a label without a price
// moves to the middle. They start green.
game::ColoredButton& AddColoredButton(engine::Node& parent, std::string name, Place place);
game::HoldDownButton& AddHoldDownButton(engine::Node& parent, std::string name, Place place);
// An ink label alone, on the faces of ColoredButton::SetActiveButtonColorGhostTap.
game::ColoredButton& AddTabButton(engine::Node& parent, std::string name, Place place);
game::ToggleButton& AddToggleButton(engine::Node& parent, std::string name, Place place);
// Round, with its bolt, its caption and its countdown.
game::FeverButton& AddFeverButton(engine::Node& parent, std::string name, Place place);

// A hidden, pulsing mark on the parent's top right corner. The second also makes it the button's.
engine::Node& AddBadge(engine::Node& parent);
engine::Node& AddBadge(game::DefaultButton& button);

// A trough, 24 to 36 high, and its empty fill, which is returned. The trough is the fill's parent.
engine::Image& AddGauge(engine::Node& parent, Place place, engine::Color tint);

struct ListLook {
  engine::Vec2 cell{0};
  engine::Vec2 spacing{12};
  int columns = 1;
  float padding = 4;
};

// Clipped to its place. The children of its `content` are laid out from the top.
engine::ScrollView& AddScrollList(engine::Node& parent, Place place, ListLook look);

struct DialogLook {
  // Unique: it also names the two animations.
  std::string name;
  // A text key, or empty for no title.
  std::string title = {};
  // The panel's.
  Place place = {{0, 0}, {600, 480}};
  std::string sortingLayer = sorting::kPopUp;
  // With a close cross, and a dimmer that closes it too.
  bool isDismissible = true;
  float dimAlpha = 0.6f;
};

// The place of a tall panel, 672 wide, from under the counters to the foot of the screen. It is
// 1030 high at 9:16 and 950 at 3:4.
Place SheetPlace();

// A cat-eared panel over a dimmer, hidden until its pop-up opens.
struct Dialog {
  // The panel's top that the title and the cross take.
  static constexpr float kHeaderHeight = 92;
  // Between the body and the panel's other three edges.
  static constexpr float kMargin = 20;

  engine::Node& root;
  engine::Node& panel;
  engine::Node& body;
  engine::Button& dimmer;
  // Null where the look has none.
  engine::Button* closeButton;
  data::LocalizationText* title;

  // Adds the pop-up to the root, with its buttons, sound and animations wired.
  template <class T>
  T& Attach(game::DefaultButton* openButton = nullptr) const {
    T& popUp = root.Add<T>();
    Wire(popUp, openButton);
    return popUp;
  }

  void Wire(game::PopUp& popUp, game::DefaultButton* openButton) const;
};

Dialog BuildDialog(engine::Node& canvas, const DialogLook& look);

}  // namespace scenes
