#pragma once

// The scripts that put their step's frame on one item of the board, and pass the player's tap on to it.

#include <string>

#include "foundation/data/ingame_item_data.h"
#include "tutorials/overlay/target_frame.h"

namespace plume {

class IHolder;

/// The frame of the step that carries the script.
TargetFrame& FocusFrameOf(const Component& script);
/// In board order; null when no cell holds a mergeable item of that id.
IHolder* LastMergeableCell(const std::string& itemId);

/// Frames a cell.
class ItemFocus : public Component {
public:
    Ref<IHolder> activeHolder;

    void OnClickItem() const;

private:
    void OnStart() final { StartRoutine(Focus()); }
    Routine Focus();
    /// Otherwise the step ends at once.
    virtual bool HasCandidates() const = 0;
    virtual IHolder* ChooseCell() const = 0;
};

/// Frames the first bubble.
class BubbleItemFocusTutorial : public ItemFocus {
    bool HasCandidates() const override;
    IHolder* ChooseCell() const override;
};

/// Frames the last mergeable item of an id.
class MergeItemFocusTutorial : public ItemFocus {
public:
    explicit MergeItemFocusTutorial(std::string item) : itemId(std::move(item)) {}

    std::string itemId;

private:
    bool HasCandidates() const override;
    IHolder* ChooseCell() const override { return LastMergeableCell(itemId); }
};

/// Points at an item once it has had the time to land. Without such an item its pointer stays hidden and the step goes
/// on; a bubble's pointer ends the tutorial.
class ItemPointer : public Component {
public:
    std::string ItemID;
    /// The record of the item found, since views are pooled.
    ItemPtr it;

protected:
    ItemPointer(std::string item, ITEM_STATUS status) : ItemID(std::move(item)), status_(status) {}

    void OnStart() override { StartRoutine(PointAtItem()); }
    /// One tap on the item, if it is still there.
    void Select() const;

private:
    Routine PointAtItem();

    ITEM_STATUS status_;
};

/// Points at a plain item, which the tap uses.
class CoinTapHereTutorial : public ItemPointer {
public:
    explicit CoinTapHereTutorial(std::string item) : ItemPointer(std::move(item), ITEM_STATUS::NONE) {}

    void OnClickOnItem() const;
    static void ResetIgnoreLoopTutorial();
};

/// The same, and it can point at whatever the info bar shows.
class TapHereTutorial : public CoinTapHereTutorial {
public:
    /// As `ItemID`, it stands for the item in the info bar.
    static constexpr const char* kShownItem = "4_2_4";

    using CoinTapHereTutorial::CoinTapHereTutorial;

private:
    void OnStart() override;
};

/// Points at a bubble, and opens it for nothing.
class BreakDoubleBubbleTutorial : public ItemPointer {
public:
    explicit BreakDoubleBubbleTutorial(std::string item) : ItemPointer(std::move(item), ITEM_STATUS::DOUBLE_BUBBLE) {}

    void OnSelectBubleClick() const { Select(); }
    void OnBtnUnlockBubleClick() const;
};

}  // namespace plume
