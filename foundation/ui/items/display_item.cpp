/*
 * Fills an item cell and answers the taps on it. Both forms of `SetUpData` go through `Fill`,
 * which stores the id and looks up the item's shop row; the row then gives the price on the sale
 * tag and the one charged by `OnClickBuyItem`. The parts that a cell may lack are checked before
 * use, but the icon must be there.
 */
#include "foundation/ui/items/display_item.h"

#include "bridges/firebase_service_controller.h"
#include "engine/platform/preferences.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/pref_keys.h"
#include "foundation/data/resource_helper.h"
#include "foundation/data/rewards.h"
#include "foundation/ui/hub/ui_controller.h"
#include "foundation/ui/offers.h"
#include "foundation/ui/rewards/reward_panel_controller.h"
#include "foundation/ui/top_bar/top_bar_controller.h"

namespace plume {
namespace {

constexpr std::string_view kIconPrefix = "icon_";
constexpr float kExpIconSize = 60;
constexpr float kCoinIconSize = 115;

bool HasAnyLeftOnSale(const std::string& id) {
    for (int slot = 0; slot < pref_key::kSaleSlots; ++slot) {
        // An id may stand in several slots; one of them with something left is enough.
        if (prefs::GetString(pref_key::SaleItem(slot)) == id && prefs::GetInt(pref_key::SaleItemsLeft(slot)) > 0)
            return true;
    }
    return false;
}

void GrantBoughtItem(const std::string& id) {
    const ItemId item = ItemId::Of(id);
    // Bought energy is credited at once by the item's chain and level, or 0 if there is no amount
    // for them. Everything else waits in the reward queue.
    if (item.chain == item_chain::kEnergy) {
        Earn(Currency::Energy, ResourceHelper::AmountOf(item.chain, item.level).value_or(0), "buy_item");
    } else {
        Data().AddItemInQueue(MakeItem(id), true);
    }
}

}  // namespace

void DisplayItem::SetUpData(const std::string& iconName, const std::string& id, const Text& text, bool setNativeImage) {
    // "Task" and "Shop" are no items, so there is no information to open.
    if (BtnInfo) BtnInfo->SetActive(id != "Task" && id != "Shop");
    Fill(iconName, id, text);
    const bool isExp = iconName == "icon_Exp";
    // Experience and coins never take their sprite's own size: without `setNativeImage` they get
    // 60 and 115, and with it they keep the size they have. For other icons the flag decides
    // between the sprite's size and the present one.
    if (isExp || iconName == "icon_Coin") {
        if (!setNativeImage) image->node().size = Uniform(isExp ? kExpIconSize : kCoinIconSize);
    } else if (setNativeImage) {
        image->SetNativeSize();
    }
    if (backGround && iconName == ResourceHelper::QuestionMask) backGround->SetSprite(boxItemOff);
}

void DisplayItem::SetUpData(const std::string& iconName, const std::string& id, const Text& text, bool ActiveSub,
                            bool ActiveText, bool /*setNativeImage*/) {
    if (BtnInfo) BtnInfo->SetActive(id != "Task");
    Fill(iconName, id, text);
    // Switches the parent of the text, so whatever else sits in that caption goes with it.
    if (txtText) txtText->node().Parent()->SetActive(ActiveText);
    SetActiveSub(ActiveSub);
    if (txtSubObject) {
        txtSubObject->SetText(ActiveSub ? "1/1" : "0/1");
        txtSubObject->style.color = ActiveSub ? kBlack : kWhite;
    }
}

void DisplayItem::Fill(const std::string& iconName, const std::string& id, const Text& text) {
    Id = id;
    // A row left over from another item would put that one's price on this one.
    itemData.reset();
    for (const ShopItemConfig& row : Data().itemsConfig) {
        // The loop does not stop at a match, so the last row with the id wins.
        if (row.ID == id) itemData = row;
    }
    if (SaleTag && SalePrice() && HasAnyLeftOnSale(id)) CheckSaleItem();
    image->SetSprite(iconName);
    if (txtText) txtText->SetText(text);
    if (iconNameText) {
        // "icon_Coin" becomes "name_Coin". The `min` keeps `substr` from throwing on a name
        // shorter than the prefix, and a key without a translation is shown as it is.
        const std::string key = "name_" + iconName.substr(std::min(kIconPrefix.size(), iconName.size()));
        iconNameText->SetText(localization::HasText(key) ? Localized(key) : Text(key));
    }
}

void DisplayItem::SetActiveSub(bool active) const {
    if (SubObject) SubObject->SetActive(active);
}

std::optional<KeyValue> DisplayItem::SalePrice() const {
    // Coins and gems are left out, as they are money themselves. An item on sale still has no
    // price here if its row has no cost in gems.
    if (!itemData || itemData->Type_ID == item_chain::kCoins || itemData->Type_ID == item_chain::kGems)
        return std::nullopt;
    return Data().CheckSaleItem(Id) ? itemData->GetCost("Gem") : std::nullopt;
}

void DisplayItem::CheckSaleItem() const {
    if (!SaleTag) return;
    const std::optional<KeyValue> price = SalePrice();
    SaleTag->SetActive(price.has_value());
    if (price) textPrice->SetText(price->Value);
}

void DisplayItem::OnClickInfoItem() const {
    UIController::Instance().ShowLisItemByItemTypeID(Id);
}

void DisplayItem::OnClickBuyItem() const {
    const std::optional<KeyValue> price = itemData ? itemData->GetCost("Gem") : std::nullopt;
    // Without a gem cost or a known item, the tap does nothing.
    if (!price || Data().GetItemDataBase(Id) == nullptr) return;
    // With too few gems the gem shop opens and nothing is spent. Exactly enough will do: 50 gems
    // buy an item that costs 50.
    if (Data().Gem() < price->GetValueToInt()) return TopBarController::Instance().OnClickOpenShopItem(kGemsShop, true);

    // Paying and granting both come before `SaveData`, so one save holds the two together.
    Spend(Currency::Gem, price->GetValueToInt(), "spend_item_buy", "gem_spend_item_buy");
    Firebase().LogEvent("buy_item_gem", {{"source", Id}});
    GrantBoughtItem(Id);
    Data().SaveData();
    RewardPanelController::Spawn({.Items = {{Id, "1"}}});
}

}  // namespace plume
