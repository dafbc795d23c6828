#pragma once

#include "foundation/ui/ads/video_button_layout.h"

/// The pieces that the shop's sections are laid out from.
namespace plume {

inline constexpr float kShelfWidth = 928;
inline constexpr Vec2 kShopCard{300, 410};
inline constexpr Vec2 kCardButton{260, 112};
inline constexpr Vec2 kCardButtonPlace{0, -132};

/// One thing for sale: what it is, its picture, and room for a button at `kCardButtonPlace`.
struct ShopCard {
    Node& node;
    ui::Built<Label> title;
    ui::Built<Image> picture;
};

/// For an item, under its name; an empty id leaves both to be filled.
ShopCard AddItemCard(Node& shelf, std::string name, const std::string& itemId = "");
/// For so many gems or coins.
ShopCard AddAmountCard(Node& shelf, std::string name, const Text& amount, std::string_view picture);
ui::Built<ui::GlossyButton> AddCardButton(Node& card, std::string name, ui::Hue hue, const Text& text,
                                          std::string_view icon = "");
/// A video button, named "ClickWatchAd".
VideoButton AddShopVideoButton(Node& card, const std::string& placement, Vec2 size = kCardButton);
/// Makes the picture a button, marked with an "i".
ui::Built<Button> AddInfoButton(const ShopCard& card);
/// A chip for "3 Left".
ui::Built<ui::IconLabel> AddStockChip(Node& parent);

/// Rows of three cards, as high as they need to be.
Node& AddShelf(Node& list, std::string name = "Shelf");
/// A shelf's title.
Node& AddHeading(Node& list, const Text& title);
/// The same with a clock at its right end; returns the clock's text.
Label& AddTimedHeading(Node& list, const Text& title);

}  // namespace plume
