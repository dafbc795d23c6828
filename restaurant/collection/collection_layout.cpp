/*
 * Builds the collection book from the outside in: the button that opens it, the popup with its
 * counters and tabs, and the rows and cells that fill a page. The popup is made once, inactive,
 * and the button's manager keeps it for later. A row is made without a height, and SetupUI then
 * gives card, title and grid their measures from four tables, which share one index.
 */
#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "engine/animation/skeleton.h"
#include "foundation/ui/items/display_item.h"
#include "restaurant/collection/collection_manager.h"
#include "restaurant/collection/collection_panel_controller.h"
#include "restaurant/collection/collection_tab_controller.h"
#include "widgets/kit.h"

namespace plume {
namespace {

using Panel = CollectionPanelController;

constexpr float kPageWidth = 916;
constexpr float kRowWidth = 860;
constexpr float kCellSize = 156;
constexpr float kTabsHeight = 110;

// By size class.
constexpr std::array<float, 4> arrSizeHCollectionTab{242, 400, 567, 735};
// Measured up from the middle of the card, these put the title just over its upper edge. For the
// first class that edge is at 242 / 2 = 121, and the title's middle at 142.
constexpr std::array<float, 4> arrPosYTitle{142, 223, 305, 390};
constexpr std::array<float, 4> arrPosYScrollView{2, 1, 3, 3};
constexpr std::array<float, 4> arrSizeHScrollView{228, 393, 553, 721};

Animator& AddWobble(Node& cell, Node& icon) {
    auto& animator = cell.Add<Animator>();
    // Sets the icon upright again, since a wobble broken off in mid-swing would leave it tilted.
    animator.AddState("Default", {.pose = [&icon](float /*t*/) { icon.rotation = 0; }});
    const auto wobble = [&icon](float t) {
        // A swing that dies away: at t = 1/16 the sine is 1 and the damping 0.9, which gives 9.
        // From t = 0.625 on the damping is 0, so of the 1.6 seconds the icon swings for one and
        // rests for 0.6 before the loop begins again.
        icon.rotation = 10 * std::sin(8 * std::numbers::pi_v<float> * t) * Clamp01(1 - 1.6f * t);
    };
    animator.AddState("ItemTouchIdle", {.length = 1.6f, .pose = wobble, .loops = true});
    return animator;
}

void AddCounters(Node& frame, Panel& book) {
    const auto add = [&frame](std::string name, std::string_view icon, float x) {
        const auto counter = ui::AddCounter(frame, icon, 270).Named(std::move(name)).Anchor(anchor::kTop).At(x, 122);
        counter->label->node().Stretch({74, 10, 26, 20});
        return counter;
    };
    const auto energy = add("BookEnergy", "icon_Energy", -310);
    book.energyText = energy->label;
    book.energyIcon = energy->icon;
    book.tfEnergy = energy->icon->node();
    // No icon node is kept for coins: PlaceOfCounter answers with the label's place for them.
    book.coinText = add("BookCoins", "icon_Coin", 10)->label;
    const auto gems = add("BookGems", "icon_Gem", 330);
    book.rubyText = gems->label;
    book.tfRuby = gems->icon->node();
}

void AddPages(Node& body, Panel& book) {
    // The page begins at 108, two short of the tabs' strip, so the two overlap and leave no gap.
    Node& page = ui::AddImage(body, "inset").Stretch({.top = kTabsHeight - 2});
    book.scroll = page.AddChild("ScrollView").Stretch({0, 8, 0, 12}).Add<ScrollView>(Axis::Vertical);

    std::vector<ui::Tab> tabs;
    for (int tab = 0; tab < CollectionBook::kTabs; ++tab)
        tabs.push_back({.name = "BTN_TabOnClick", .text = Localized(fmt::format("txt_collection_tab_{}", tab))});
    book.btnTabs = ui::AddTabs(body, tabs, kPageWidth - 56).Anchor(anchor::kTop).At(0, -kTabsHeight / 2);
    // The badges are added in the order of the tabs, because the panel looks them up by tab
    // number: the badge of tab 2 is notiTabs[2].
    for (const Ref<ui::GlossyButton>& tab : book.btnTabs->tabs)
        book.notiTabs.emplace_back(ui::AddBadge(tab->node()).Named("TabNotification").Sized(46).At(-24, -6));
}

}  // namespace

ListCollectionInfoItemController& ListCollectionInfoItemController::Build(Node& parent) {
    const auto item = AddDisplayItem(parent, {.size = kCellSize}).Named("BNT_ClaimReward");
    item->txtText->node().At(-52, 14);
    item->txtText->style.size = 32;
    auto& cell = item.node().Add<ListCollectionInfoItemController>();
    cell.displayItem = item;
    cell.skeEffect = item.node().AddChild("Sparkle").SetActive(false);
    cell.skeEffect->Add<Skeleton>("collection_sparkle", "idle");
    // The animator sits on the cell but turns the image's node, so the cell itself and its sparkle
    // hold still.
    cell.anim = AddWobble(item, item->image->node());
    ui::MakeButton(item).OnClick(cell, &ListCollectionInfoItemController::BNT_ClaimReward);
    return cell;
}

CollectionTabController& CollectionTabController::Build(Node& parent) {
    Node& card = ui::AddImage(parent, "card").Named("CollectionTabController").Sized(kRowWidth, 0);
    auto& row = card.Add<CollectionTabController>();
    row.TaskContent =
        ui::AddGrid(card, {.columns = 4, .cell = Uniform(kCellSize), .gap = {40, 12}}).Sized(kRowWidth, 0);
    row.goTitle = ui::AddImage(card, "pill").Named("RowTitle").Sized(560, 68).Tinted(ui::kSoftBrown);
    row.txtNameTab = ui::AddLabel(*row.goTitle, "", ui::kHeading.Size(38).Colored(kWhite).OneLine(), {510, 56});
    return row;
}

// `typeSet` must be 0 to 3; at() throws for anything else. A row's height has to be set here
// before the panel stacks the rows, as it adds up those heights.
void CollectionTabController::SetupUI(int typeSet) const {
    node().size.y = arrSizeHCollectionTab.at(typeSet);
    goTitle->position.y = arrPosYTitle.at(typeSet);
    TaskContent->position.y = arrPosYScrollView.at(typeSet);
    TaskContent->size.y = arrSizeHScrollView.at(typeSet);
}

CollectionPanelController& CollectionPanelController::Build(Node& parent) {
    auto [popup, book] = AddPopupWith<Panel>(
        parent, "CollectionPanelController",
        {.title = Localized("title_collection"), .size = {kPageWidth + 104, 1560}, .ribbon = "ribbon_purple"});
    // OnEnable uses the counters, the tabs and the scroll view, so it must not run before the
    // calls below have set them.
    popup.node().SetActive(false);
    // It has counters of its own, so it hides the scene's.
    Node& backdrop = *popup.node().Find("Dim");
    backdrop.Get<Image>()->tint = Color::Hex(0x6B4A8C);
    ui::AddShine(backdrop, 3600, Color::Hex(0xC9A6F0));
    // Closing has to pass through the panel, which also brings the grid back, clears showPopup and
    // renews the dot on the button.
    ui::Built(*popup.closeButton).OnClick(book, &Panel::OnClickClose);
    AddCounters(*popup.frame, book);
    AddPages(*popup.body, book);
    return book;
}

CollectionManager& CollectionManager::Build(Node& parent, Node& scene, Vec2 size) {
    const auto button =
        ui::AddTileButton(parent, "OnClickOpenCollection",
                          {.hue = ui::Hue::Cream, .text = Localized("txt_book"), .icon = "ui_book", .size = size});
    auto& manager = button.node().Add<CollectionManager>();
    button.OnClick(manager, &CollectionManager::OnClickOpenCollection);
    manager.goNotification = ui::AddBadge(button).Named("CollectionNotification").At(-14, -10).Hidden();
    // The book hangs in the scene and not under the button, whose node the manager may switch off.
    manager.collectionPanelPrefab = Panel::Build(scene);
    return manager;
}

}  // namespace plume
