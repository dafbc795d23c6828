#pragma once

#include "foundation/data/pack.h"
#include "widgets/buttons.h"
#include "widgets/indicators.h"

/// What the timed offers are drawn from, besides the parts of a pack.
namespace plume {

class PackController;
namespace ui {
class Popup;
}

/// An offer's round button. Its caption is free for a countdown.
ui::Built<ui::GlossyButton> AddOfferButton(Node& parent, std::string name, std::string_view picture);

/// A dark capsule with a clock, for a countdown.
ui::Built<ui::IconLabel> AddTimeChip(Node& parent);
/// The same, counting down to a stamp of the local clock.
ui::Built<ui::IconLabel> AddTimeChip(Node& parent, double endsAt);

/// A starburst with a few words on it, which rocks to draw the eye.
ui::Built<Label> AddSaleBurst(Node& parent, const Text& text, float size);

/// The size of a pop-up that sells one pack.
inline constexpr Vec2 kPackPopupSize{940, 1330};

struct PackPopup {
    /// The coloured stage behind the picture; bursts and chips hang on it.
    Node& stage;
    /// Between the stage and the price, for what the pack holds.
    Node& goods;
    PackController& seller;
};

/// Fills such a pop-up: the picture on a stage, a line of text, room for the goods, and the buy button.
PackPopup FillPackPopup(ui::Popup& popup, std::string_view packName, std::string_view stage, std::string_view picture,
                        const Text& pitch);

/// The offers' buttons in a row, for the board screen.
Node& BuildBoardOffers(Node& parent);

}  // namespace plume
