/*
 * Checks the inventory panel: taking stored items out, refusing to when the board is full, and
 * buying slots. Each test prepares the save before the board opens, then works the panel by its
 * buttons and reads the save again.
 */
#include "board/inventory/inventory_panel_controller.h"
#include "engine/platform/preferences.h"
#include "foundation/data/pref_keys.h"
#include "foundation/ui/hub/ui_controller.h"
#include "tests/board/panels/panel_test.h"

namespace plume {
namespace {

class Inventory : public PanelTest {
protected:
    static InventoryPanelController& Panel() { return *UIController::Instance().InventoryPanelController; }
    static IngameItemData& Store(GameData& data, const std::string& id) {
        // The list holds pointers, so the returned reference stays good when more items are stored
        // after it.
        return *data.IIDInInventory.emplace_back(MakeItem(id, kInventoryPoint));
    }
    void Open() { Press("BtnInventory"); }
};

TEST_F(Inventory, AProducerMakesNoProgressWhileItIsStored) {
    OpenBoard([](GameData& data) {
        IngameItemData& fridge = Store(data, "1_2_4");
        // Stored an hour ago with 30 seconds of recharging behind it (3630 - 3600). Taking it out
        // must move DropItemTimeStamp on by the stored hour, so that 30 seconds have passed again
        // and nothing has been refilled.
        fridge.InInventoryTimeStamp = Now() - 3600;
        fridge.DropItemTimeStamp = Now() - 3630;
        prefs::SetInt(pref_key::ItemFilledOnce(fridge.InstanceID), 1);
    });
    Open();
    Press("OnItemClick");
    EXPECT_TRUE(Save().IIDInInventory.empty());
    EXPECT_FALSE(Sees("OnItemClick"));
    const ItemPtr fridge = Data().GetRandomIngameItemData("1_2_4");
    ASSERT_NE(fridge, nullptr);
    EXPECT_EQ(fridge->CurrentItemCandrop, 0);
    EXPECT_NEAR(Now() - fridge->DropItemTimeStamp, 30, 2);
}

TEST_F(Inventory, NothingComesOutOntoAFullBoard) {
    OpenBoard([](GameData& data) {
        FillBoard(data);
        Store(data, "3_1_1");
        data.ListItemInQueue = {MakeItem("3_1_2")};
    });
    Press("ItemInQueueController");
    EXPECT_EQ(Data().CountItemInQueue(), 1);
    Open();
    Press("OnItemClick");
    EXPECT_EQ(Save().IIDInInventory.size(), 1);
}

TEST_F(Inventory, SlotsGetDearerAndRunOut) {
    // Replaces the 50 gems of OpenBoard, whose own amounts are set before this edit runs. Two
    // slots together cost 15 of the 16, and the third press buys nothing.
    OpenBoard([](GameData& data) { SetAmount(data, Collectible::kGem, 16); });
    Open();
    Press("OnBuySlot");
    Press("OnBuySlot");
    EXPECT_EQ(Save().InventorySlot, 5);
    EXPECT_EQ(Data().Gem(), 1);

    Save().Level = 3;
    Press("OnBuySlot");
    EXPECT_EQ(Save().InventorySlot, 5);
    EXPECT_EQ(Panel().textNoti->alpha, 1);

    for (const int slots : {28, 29, 31, 32}) {
        Save().InventorySlot = slots;
        // The slot count was written directly, so the signal is sent by hand to make the open
        // panel follow. At 28 both offers stand, at 29 and 31 only the single slot, at 32 neither.
        Data().inventorySlotAdded.Emit();
        Frames();
        EXPECT_EQ(Panel().TaskContent->Find("BTN_BuyInventoryPack") != nullptr, slots <= 28) << slots;
        EXPECT_EQ(Panel().TaskContent->Find("OnBuySlot") != nullptr, slots < 32) << slots;
    }
}

using InventoryShots = Inventory;

TEST_F(InventoryShots, SmallAndLarge) {
    OpenBoard([](GameData& data) {
        for (const char* id : {"1_1_2", "3_1_5"}) Store(data, id);
    });
    Open();
    Shoot("inventory");
    Save().InventorySlot = 26;
    // Lays the open panel out again for the 26 slots just written.
    Panel().SetUpData();
    Wait(0.1);
    Shoot("inventory_large");
}

}  // namespace
}  // namespace plume
