#pragma once

#include "engine/core/node.h"
#include "restaurant/collection/collection_book.h"

namespace plume {

class Animator;
class DisplayItem;
class Label;

/// One item of the book: a lock, a gift that waits to be claimed, or the item itself.
class ListCollectionInfoItemController : public Component {
public:
    static ListCollectionInfoItemController& Build(Node& parent);

    std::string idItem;
    Ref<DisplayItem> displayItem;
    Ref<Node> skeEffect;
    Ref<Animator> anim;

    /// Draws the cell as its item stands now.
    void Refresh() const;
    /// Shows the picture "icon_" + `iid`, labelled `index`.
    void SetUpData(const std::string& iid, const std::string& index) const;
    void PlayAnimationItemMergeIdle() const;
    void PlayAnimationDefault() const;
    void BNT_ClaimReward() const;

private:
    bool CanClaim() const;
};

/// One row of the book: a chain's items under its name.
class CollectionTabController : public Component {
public:
    static CollectionTabController& Build(Node& parent);

    Ref<Label> txtNameTab;
    /// Holds the cells.
    Ref<Node> TaskContent;
    Ref<Node> goTitle;
    std::vector<Ref<ListCollectionInfoItemController>> itemInfoItemControllers;

    /// Builds row `stt` of that tab.
    void SetupData(int tabType, int stt);
    /// Makes room for `typeSet` + 1 lines of cells.
    void SetupUI(int typeSet) const;
};

}  // namespace plume
