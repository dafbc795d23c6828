/*
 * Runs the open book. Opening starts at the first tab with a waiting reward and goes through
 * BTN_TabOnClick, as a tap on a tab does: it marks what has been reached, rebuilds the rows,
 * scrolls to the first reward and sets the badges. The rows on screen and the book's rows of the
 * current tab share their order, so an index found in one serves for the other. Closing takes back
 * what opening changed.
 */
#include "restaurant/collection/collection_panel_controller.h"

#include <algorithm>
#include <numeric>

#include "bridges/ads_controller.h"
#include "engine/data/lists.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/ui/hub/ui_controller.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "restaurant/collection/collection_manager.h"
#include "restaurant/collection/collection_tab_controller.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr float kScrollSeconds = 1;

const CollectionBook& Book() {
    return Shared<CollectionBook>();
}

}  // namespace

void CollectionPanelController::Spawn() const {
    popup->Show();
    Data().showPopup = true;
}

void CollectionPanelController::OnCreate() {
    btnTabs->onSelect.Connect(*this, [this](int tab) { BTN_TabOnClick(tab); });
    // A finger on the list ends the automatic scroll, which would otherwise go on setting the
    // offset against the drag.
    scroll->onBeginDrag.Connect(*this, [this] { scrolling_.Kill(); });
}

void CollectionPanelController::OnEnable() {
    UIController::ShowGrid(false);
    Bus().AddSubcriber(LarkMessageType::OnDataChange, *this);
    UpdateTextResource();
    // Forgetting the last tab lets the next call past its check for the same tab, so a book
    // reopened on that tab is rebuilt too.
    idTypeTab = kNoTab;
    BTN_TabOnClick(StartTabWhenPopupOpen());
}

void CollectionPanelController::OnUpdate() {
    // The top bar goes on counting unlimited energy down behind the book, which only shows it.
    if (Time().GameTime() - timeStamp <= 1) return;
    timeStamp = Time().GameTime();
    UpdateTextResource();
}

void CollectionPanelController::UpdateTextResource() const {
    const bool isUnlimited = Data().IsUnlimitedEnergy();
    rubyText->SetText(Data().Gem());
    coinText->SetText(Data().Gold());
    energyText->SetText(TopBarController::EnergyText());
    energyIcon->SetSprite(TopBarController::Instance().imageEneryIcons[isUnlimited ? 1 : 0]);
}

Vec2 CollectionPanelController::PlaceOfCounter(Currency currency) const {
    if (currency == Currency::Coin) return coinText->node().CanvasPosition();
    return (currency == Currency::Gem ? tfRuby : tfEnergy)->CanvasPosition();
}

void CollectionPanelController::BTN_TabOnClick(int id) {
    // The new tab is stored and compared with the old one in a single step. It must be stored
    // before the calls below, which read idTypeTab.
    if (std::exchange(idTypeTab, id) == id) return;
    // Marking comes first, because the scroll and the badges go by the stored claims.
    Book().Mark();
    BuildRows();
    ScrollToFirstWaitingRow(false);
    CheckNoticeAllTabs();
    // Selected silently, as onSelect leads back to this method.
    btnTabs->SelectSilently(id);
}

void CollectionPanelController::BuildRows() {
    Node& content = scroll->Content();
    content.DestroyChildren();
    collectionTabControllers.clear();
    float top = 0;
    for (int index = 0; index < std::ssize(Book().Tab(idTypeTab)); ++index) {
        auto& row = CollectionTabController::Build(content);
        row.SetupData(idTypeTab, index);
        // `top` runs downwards and ends at the lower edge of the row. If the title room were 40, a
        // first row 242 high would give -282 and a middle at 121 - 282 = -161. The card then
        // reaches from -40 to -282, with the room for its title above it.
        top -= row.node().size.y + kTitleRoom;
        row.node().Anchor(anchor::kTop).At(0, row.node().size.y / 2 + top);
        collectionTabControllers.emplace_back(row);
    }
    // The list must be filled by now, as the content's height is the sum of its rows, and the
    // scrolling range depends on it.
    content.size.y = TotalNumberInList(RowHeights());
    // A scroll still under way was aimed at a row of the previous content.
    scrolling_.Kill();
}

std::vector<float> CollectionPanelController::RowHeights() const {
    std::vector<float> heights;
    for (const auto& row : collectionTabControllers) heights.push_back(row->node().size.y + kTitleRoom);
    return heights;
}

float CollectionPanelController::TotalNumberInList(const std::vector<float>& list) {
    return std::accumulate(list.begin(), list.end(), 0.0f);
}

void CollectionPanelController::ScrollToFirstWaitingRow(bool unlessThere) {
    const std::vector<CollectionBook::Row>& rows = Book().Tab(idTypeTab);
    const auto waiting = std::ranges::find_if(rows, &CollectionBook::Row::HasWaiting);
    if (waiting == rows.end()) return;
    std::vector<float> above = RowHeights();
    // Keeps the heights of the rows before the waiting one. If that is row 2, the offset is the
    // sum of rows 0 and 1, cut down to the largest offset when the row lies near the end.
    above.resize(std::min(above.size(), static_cast<size_t>(waiting - rows.begin())));
    const float offset = std::min(TotalNumberInList(above), scroll->MaxOffset());
    // Less than one unit away counts as there, which spares a scroll that nobody would see.
    if (unlessThere && std::abs(scroll->Offset() - offset) < 1) return;
    scrolling_.Kill();
    // A new tab's rows come in from the top; with nothing to claim they stay where the last ones were.
    if (!unlessThere) scroll->ScrollTo(0, false);
    scrolling_ = tween::Value(*this, scroll->Offset(), offset, kScrollSeconds,
                              [this](float now) { scroll->ScrollTo(now, false); });
}

void CollectionPanelController::CheckItemAndMoveToNextTab(int chain) {
    // The list stays put while this chain still has something to claim. Otherwise, or if the chain
    // is not in this tab, it moves on to the first row that has.
    const auto* row = FindBy(Book().Tab(idTypeTab), &CollectionBook::Row::chain, chain);
    if (row == nullptr || !row->HasWaiting()) ScrollToFirstWaitingRow(true);
    CheckNoticeAllTabs();
}

bool CollectionPanelController::CheckNoticeTabs(int tab) {
    return Book().HasWaiting(tab);
}

void CollectionPanelController::CheckNoticeAllTabs() const {
    for (int tab = 0; tab < CollectionBook::kTabs; ++tab) notiTabs[tab]->SetActive(CheckNoticeTabs(tab));
}

int CollectionPanelController::StartTabWhenPopupOpen() {
    for (int tab = 0; tab < CollectionBook::kTabs; ++tab) {
        if (CheckNoticeTabs(tab)) return tab;
    }
    // With nothing waiting anywhere, the book opens at its first tab.
    return 0;
}

void CollectionPanelController::OnClickClose() {
    ClosePanel();
    Data().showPopup = false;
}

void CollectionPanelController::ClosePanel() {
    UIController::ShowGrid(true);
    if (scenes::ActiveName() == "Decoration") Ads().ShowBannerAds();
    popup->Disappear();
    Bus().RemoveSubcriber(LarkMessageType::OnDataChange, *this);
    // Claims may have changed while the book was open, so the button's dot is worked out anew,
    // provided that the scene has such a button.
    if (const auto* button = FindByType<CollectionManager>()) button->OnSetActiveNotification();
    node().SetActive(false);
}

}  // namespace plume
