#pragma once

#include <optional>

#include "engine/graphics/image.h"
#include "engine/text/label.h"
#include "foundation/data/table_rows.h"
#include "widgets/built.h"

namespace plume {

/// The sprite of an item id or of a reward key.
inline std::string IconOf(std::string_view id) {
    return "icon_" + std::string(id);
}

/// The item cell of every list, order card and panel. Every part but the icon may be missing.
class DisplayItem : public Component {
public:
    /// An item id or a reward key.
    std::string Id;
    Ref<Image> image;
    Ref<Image> backGround;
    /// An amount or a time.
    Ref<Label> txtText;
    Ref<Label> iconNameText;
    /// The tick, and "1/1" or "0/1" beside it.
    Ref<Node> SubObject;
    Ref<Label> txtSubObject;
    Ref<Label> txtTotalCoin;
    Ref<Node> BtnInfo;
    Ref<Node> SaleTag;
    Ref<Label> textPrice;
    /// The background of an item that the player has not found yet.
    std::string boxItemOff = "rounded";
    std::optional<ShopItemConfig> itemData;

    void SetUpData(const std::string& iconName, const std::string& id, const Text& text, bool setNativeImage);
    /// For a cell of an order: `ActiveSub` ticks it, and `ActiveText` shows its text.
    void SetUpData(const std::string& iconName, const std::string& id, const Text& text, bool ActiveSub,
                   bool ActiveText, bool setNativeImage);
    /// The item under its own icon.
    void Show(const std::string& id, const Text& text = {}) { SetUpData(IconOf(id), id, text, true); }
    void SetActiveSub(bool active) const;
    /// Shows the sale tag exactly while the shop's six-item list has the item.
    void CheckSaleItem() const;

    void OnClickInfoItem() const;
    void OnClickBuyItem() const;

private:
    void Fill(const std::string& iconName, const std::string& id, const Text& text);
    /// The price in gems, when the item is on sale and is not money itself.
    std::optional<KeyValue> SalePrice() const;
};

struct DisplayItemLook {
    float size = 160;
    /// Empty for none.
    std::string_view background = "inset";
    /// An "i" in the corner; with it, a tap anywhere on the cell opens the item's information.
    bool info = false;
    bool tick = false;
    /// Under the cell.
    bool name = false;
    bool saleTag = false;
};

/// A square cell with the icon, the text on its lower edge, and the parts that `look` asks for.
ui::Built<DisplayItem> AddDisplayItem(Node& parent, const DisplayItemLook& look = {});

}  // namespace plume
