#pragma once

#include "board/information/information_popup.h"

namespace plume {

class DisplayItem;
class Formula;
struct ItemDataBase;
struct KeyValueMaxLevel;

/// One level of a chain, with the arrow to the next.
class ListItemInfoItemController : public Component {
public:
    static ListItemInfoItemController& Spawn(Node& parent);

    /// `showSubObject` marks the item that the panel was opened for.
    void SetUpData(const std::string& iid, const std::string& index, bool ShowNext, bool showSubObject = false) const;

    Ref<DisplayItem> cell;
    Ref<Node> goNext;
};

/// Shows an item's chain as far as the player knows it, where it comes from, and what it cooks, drops or does.
class ListItemInfoPanelController : public InformationPopup {
public:
    static constexpr int kLevelsInRow = 4;

    static ListItemInfoPanelController& Spawn(const std::string& itemID);
    static Node& Build(Node& parent);

    void SetUpData(const std::string& ID);

    std::string Id;
    /// Labels the levels with their ids, for whoever works on the tables.
    bool ShowIDS = false;

    Ref<Label> txtDescription;
    /// The grids of the chain, its sources, the dishes or drops that can be asked about, and a box's contents. Each
    /// lies in a section of its own, which shows only when the grid has cells.
    Ref<Node> TaskContent;
    Ref<Node> Source;
    Ref<Node> CookContent;
    Ref<Node> TaskContentType6;
    Ref<Label> txtCookTitle;
    Ref<Formula> magicSample;
    Ref<Node> sections;

private:
    void ShowChain(const ItemDataBase& row, const KeyValueMaxLevel& chain) const;
    void ShowSources(const KeyValueMaxLevel& chain) const;
    void ShowUse(const ItemDataBase& row, const KeyValueMaxLevel& chain) const;
    void ShowContents(const ItemDataBase& row) const;
    /// What the magic item does, shown on a sample item.
    void SetUpDataMagicTab(const std::string& ID) const;

    DisplayItem& AddSourceCell() const;
    /// A tap on it opens that item's own information.
    DisplayItem& AddCookCell() const;
    /// Hides the empty sections, and makes the frame as tall as the rest, as far as the screen allows.
    void FitSections() const;
};

}  // namespace plume
