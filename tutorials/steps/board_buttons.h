#pragma once

// The scripts that turn a tap on a tutorial into the press of one of the board's or the shop's own buttons. One whose
// screen is not open does nothing.

#include <vector>

#include "board/cooking/cook_tut_controller.h"

namespace plume {

/// Keeps the board's own hint hand away, or lets it run again. Away from the board it does nothing.
void MuteHint(bool isMuted);

struct MergeGamePlayTutorial {
    static void OnClickTaskBtn();
    /// Also while the button itself is locked.
    static void OnClickInventoryBtn();
};

/// Takes an item out of the inventory, or starts a chest unlocking.
class GetItemFromInventoryTutorial : public Component {
public:
    explicit GetItemFromInventoryTutorial(bool isFirstStep = false) : isGetItemFromInventoryTutorial(isFirstStep) {}

    /// The step opens the lesson, which is pointless with an empty inventory.
    bool isGetItemFromInventoryTutorial;

    void OnBtnInventoryClick() const;
    void OnItemClick() const;
    void OnBtnUnlockChestClick() const;

private:
    void OnStart() override;
};

struct ItemInformationTutorial {
    static void OnClickOpenChest();
    static void OnClickBreakBubble();
};

/// The free recharge of a producer, and the free refill of energy.
class RechargeTutorial : public Component {
public:
    bool isRechargeDone = false;

    void OnClickBtnRecharge() const;
    void OnClickBtnRechargeGem();

private:
    void OnStart() override { StartRoutine(ShowFreeRefill()); }
    Routine ShowFreeRefill() const;
};

/// The buttons of the cooking lesson.
class TutCookItemInQueue : public Component {
public:
    explicit TutCookItemInQueue(Ref<Node> lesson = nullptr) : goTutCook(std::move(lesson)) {}

    /// Goes a second after the dish is made.
    Ref<Node> goTutCook;

    static void OnBtnClickToItemInQueue();
    static void OnBtnClickToCookItem();
    void OnBtnClickToClaimOrderSkip() const;

private:
    void OnStart() override { MuteHint(true); }
};

/// Ends its step when two items have been taken from the reward queue, or there is none to take.
class QueueItemTutorial : public Component {
public:
    int count = 0;

    void OnClickQueueItem();

private:
    void OnStart() override;
};

/// Opens the information on the first item of the first order.
class ShowOrderInfoController : public Component {
public:
    /// That item's cell, or null.
    static Node* FirstRequiredItem();
    static void OnShowOrderClick();

private:
    void OnStart() override { MuteHint(true); }
};

struct InstructionServeTutorial {
    /// Serves the first order card.
    static void OnBtnGoClick();
};

/// Parks the orders strip out of sight, and keeps the lucky gift away, for the cooking lesson.
class FirstTutCookSetup : public CookingLessonMarker {
public:
    void OnBtnDoneClick() { isDoneTut = true; }

private:
    void OnStart() override;
};

class SecondTutCookSetup : public Component {
public:
    /// Does nothing unless the strip is parked.
    static void BringOrdersBack();

private:
    void OnStart() override { BringOrdersBack(); }
};

class ShopTutorial : public Component {
public:
    /// Pieces with a fixed place, which move aside on a screen wider than 9:16.
    std::vector<Ref<Node>> tuts;

    /// The daily offer that the lesson gives away.
    static constexpr const char* kFreeSupply = "ShopBox1Tut";

    static void OnClickBtnShop();
    static void OnTabClick();
    static void OnClickFreeSupply();

private:
    void OnStart() override;
};

}  // namespace plume
