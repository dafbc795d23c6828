#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "foundation/data/currency.h"
#include "foundation/messaging/message.h"
#include "foundation/ui/popup_controller.h"

namespace plume {

class CollectionTabController;
class Image;
class ScrollView;
namespace ui {
class Tabs;
}

/// The collection book: every chain, in four tabs, with a small reward for each item reached. It stays in its scene
/// and is switched on and off.
class CollectionPanelController : public PopupController, public IMessageHandle {
public:
    /// The room above each row, for its title.
    static constexpr float kTitleRoom = 95;

    static CollectionPanelController& Build(Node& parent);

    Ref<Label> rubyText;
    Ref<Label> coinText;
    Ref<Label> energyText;
    Ref<Node> tfRuby;
    Ref<Node> tfEnergy;
    Ref<Image> energyIcon;
    Ref<ui::Tabs> btnTabs;
    std::vector<Ref<Node>> notiTabs;
    Ref<ScrollView> scroll;
    /// The rows of the tab shown.
    std::vector<Ref<CollectionTabController>> collectionTabControllers;
    int idTypeTab = kNoTab;

    void Spawn() const;
    void Handle(const Message& /*message*/) override { UpdateTextResource(); }
    void UpdateTextResource() const;
    /// On the canvas.
    Vec2 PlaceOfCounter(Currency currency) const;
    void BTN_TabOnClick(int id);
    void OnClickClose();
    void ClosePanel();

    /// After a claim in that chain: once its row has no more to give, scrolls on to one that has.
    void CheckItemAndMoveToNextTab(int chain);
    static bool CheckNoticeTabs(int tab);
    void CheckNoticeAllTabs() const;
    static int StartTabWhenPopupOpen();
    static float TotalNumberInList(const std::vector<float>& list);

private:
    static constexpr int kNoTab = 5;

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void BuildRows();
    /// The room that each row takes, with its title.
    std::vector<float> RowHeights() const;
    /// Tweens the rows up to the first that has a reward waiting, from the top, or with `unlessThere` from where they
    /// are and only when that row is not in place already. They stay when there is none.
    void ScrollToFirstWaitingRow(bool unlessThere);

    Tween scrolling_;
    /// The game time at which the energy counter was last written.
    double timeStamp = 0;
};

}  // namespace plume
