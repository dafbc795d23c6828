#pragma once

#include "foundation/data/pack.h"
#include "shop/packs/pack_controller.h"
#include "widgets/buttons.h"

/// What every priced offer is drawn from. Packs are named by their `PackName`.
namespace plume {

/// "$4.99".
std::string PriceText(float price);

/// A green button, named "RewardPurchase", that shows the pack's price and grants it; grey when the pack is not on
/// sale. Set the controller's `popup` to have a purchase close it, and connect `onPurchased` for whatever follows.
ui::Built<PackController> AddPackButton(Node& parent, std::string_view packName, Vec2 size = {420, 136});

/// A square cell with one entry of a pack. Energy, coin and gem items read as what they are worth.
Node& AddPackItem(Node& parent, const KeyValue& item, float size);
/// A row of such cells, as wide as they are.
Node& AddPackContents(Node& parent, const std::vector<KeyValue>& items, float cellSize);

/// A picture that floats gently in a shine `size` across.
Node& AddShowpiece(Node& parent, std::string_view sprite, float size, Color shine = ui::kGold);

/// A card across a list or a pop-up: picture, title, contents and price. Null when the pack is not on sale.
PackController* AddPackBanner(Node& parent, std::string_view packName, std::string_view picture, const Text& title,
                              float width, Vec2 place = {});
inline constexpr float kPackBannerHeight = 280;

}  // namespace plume
