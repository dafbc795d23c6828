/*
 * Builds an info bar button from its look: a caption above, and below it either an icon with a
 * price or a larger icon alone.
 */
#include "board/info_bar/action_button.h"

namespace plume {
namespace {

constexpr float kHeight = 136;

}  // namespace

ActionButton AddActionButton(Node& parent, std::string name, const ActionLook& look) {
    const auto button = ui::AddButton(parent, std::move(name), {.hue = look.hue, .size = {look.width, kHeight}});
    const TextStyle style = button->label->style.OneLine();
    const float room = look.width - 26;
    ActionButton action{button, ui::AddLabel(button, look.caption, style.Size(29), {room, 38}).At(0, 36)};
    // An empty text still counts as a price and creates a label to fill later; without one,
    // action.price stays null.
    if (look.price) {
        action.price = ui::AddIconLabel(button, look.icon, *look.price, style.Size(40), {room, 50}).At(0, -12)->label;
    } else {
        ui::AddImage(button, look.icon).Sized(60).At(0, -12);
    }
    return action;
}

}  // namespace plume
