/*
 * Builds the nodes of the hub: its entries, the popup that lists them and the round button that
 * opens it. Each entry gets both a level view and a box view, with the parts for all their states
 * laid over one another, and nothing here chooses between them. MiniGameItemController::SetupData
 * does that later through the references stored here, so a part that is left out of an item's
 * fields can't be switched. The popup's references likewise have to be set before its OnStart
 * loads the normal list.
 */
#include "foundation/ui/items/display_item.h"
#include "minigames/hub/mini_game_panel_controller.h"
#include "minigames/mini_game_controller.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr Vec2 kCard{276, 410};
constexpr Vec2 kCardButton{228, 104};
constexpr float kButtonLine = -130;
// Both lines count from the middle of the card. The level window, 196 high around 30, ends at -68
// and the button, 104 high around -130, begins at -78, which leaves 10 between them.
constexpr float kPictureLine = 30;

ui::Built<ui::GlossyButton> AddCardButton(Node& group, std::string name, ui::Hue hue, const char* key,
                                          std::string_view icon = "") {
    return ui::AddButton(group, std::move(name), {hue, Localized(key), icon, kCardButton}).At(0, kButtonLine);
}

// Fills the button's place while a level is locked or a box is not yet earned. It gets no click
// handler and takes no presses.
Node& AddGreyButton(Node& group, const char* key) {
    const auto button = AddCardButton(group, "Unavailable", ui::Hue::Grey, key);
    button->interactable = false;
    return button;
}

// The texts and sprites left empty here are filled by ShowCard, which knows the level.
void AddLevelView(MiniGameItemController& item) {
    Node& group = item.node().AddChild("LevelCard").Stretch();
    item.typeGameGroup = group;
    const auto window = ui::AddImage(group, "inset").Sized(228, 196).At(0, kPictureLine);
    item.imgGameBG = window;
    item.goDoneLevel = ui::AddShine(window, 220);
    item.imgGame = ui::AddImage(window, "").Sized(160);
    item.imgLock = ui::AddImage(window, "ui_lock").At(0, 26);
    item.goLock = ui::AddLabel(window, "", ui::kNote.Size(28), {212, 64}).At(0, -62);
    // This mark and the tick share a corner: ShowCard shows the mark on an open level, the tick on
    // a won one and neither on a locked one.
    item.goNotDoneYet = ui::AddImage(window, "").Sized(60).Anchor(anchor::kBottomRight).At(-28, 30);
    item.goClear = ui::AddImage(window, "tick").Sized(68).Anchor(anchor::kBottomRight).At(-24, 26);

    // The three buttons lie on the same spot, and ShowCard leaves one of them active: grey when
    // locked, green when open, blue when won.
    item.btnGray = AddGreyButton(group, "mini_play");
    item.btnPlay = AddCardButton(group, "OnClick_Play", ui::Hue::Green, "mini_play")
                       .OnClick(item, &MiniGameItemController::OnClick_Play);
    item.btnWatchAdsToReplay = AddCardButton(group, "OnClick_PlayWithAds", ui::Hue::Blue, "mini_replay", "ui_video")
                                   .OnClick(item, &MiniGameItemController::OnClick_PlayWithAds);
}

void AddBoxView(MiniGameItemController& item) {
    Node& group = item.node().AddChild("RewardBox").Stretch();
    item.typeRewardGroup = group;
    item.goClaimed = ui::AddImage(group, "ui_chest_open").Sized(180).At(0, kPictureLine);
    item.goCollectDone = ui::AddImage(group, "tick").Sized(84).At(0, kButtonLine);

    // Whatever a claimed box no longer shows hangs under this one node, so that ShowBoxProgress
    // can swap it for the open chest in a single step.
    Node& waiting = group.AddChild("Waiting").Stretch();
    item.goRewardNotDoneYet = waiting;
    ui::AddImage(waiting, "ui_chest").Sized(86).At(0, 94);
    Node& slots = ui::AddRow(waiting, {.gap = 4}).At(0, 18);
    // ShowRewards matches the rewards of a record to these keys and hides the slots that are left
    // over. A reward with another key finds no slot to show in, so a new kind of reward needs its
    // key here.
    for (const char* key : {"Coin", "Gem", "Energy", "LuckyGift"}) {
        const auto icon = ui::AddImage(slots, IconOf(key)).Sized(74);
        auto& slot = icon.node().Add<MiniGameRewardController>();
        slot.key = key;
        slot.txtQuantity = ui::AddLabel(icon, "", ui::kOutlined.Size(30), {76, 36}).At(0, -28);
        item.listMiniGameReward.emplace_back(slot);
    }
    const auto bar = ui::AddProgressBar(waiting, {220, 38}, "bar_fill_orange").At(0, -54);
    item.imgProgress = bar->fill;
    item.txtProgress = bar->label;

    item.btnClaimGray = AddGreyButton(group, "txt_collect");
    item.btnClaim = AddCardButton(group, "OnClick_ClaimReward", ui::Hue::Orange, "txt_collect")
                        .OnClick(item, &MiniGameItemController::OnClick_ClaimReward);
}

}  // namespace

Node& MiniGameItemController::Build(Node& parent) {
    const auto card = ui::AddImage(parent, "card").Sized(kCard.x, kCard.y);
    auto& item = card.node().Add<MiniGameItemController>();
    // The card's own image is what changes its sprite between locked and open.
    item.imgContain = card;
    item.txtTitle = ui::AddLabel(card, "", ui::kHeading.Size(38), {230, 50}).At(0, 160);
    AddLevelView(item);
    AddBoxView(item);
    return card;
}

Node& MiniGamePanelController::Build(Node& parent) {
    auto [popup, hub] = AddPopupWith<MiniGamePanelController>(
        parent, "MiniGamePanelController",
        {.title = Localized("mini_title"), .size = {1000, 1540}, .ribbon = "ribbon_blue"});
    popup.closeButton->onClick.Connect(hub, [&panel = hub] { panel.OnClickClose(); });

    const auto tabs = ui::AddTabs(*popup.body,
                                  {{"OnClick_NormalMode", Localized("mini_normal"), "ui_games"},
                                   {"OnClick_ChallengeMode", Localized("mini_challenge"), "ui_trophy"}},
                                  840)
                          .Anchor(anchor::kTop)
                          .At(0, -55);
    // The order of the tabs above counts: tab 0 is the normal list and any other the challenge
    // list, and the two button references below rely on the same order.
    tabs->onSelect.Connect(
        hub, [&panel = hub](int tab) { tab == 0 ? panel.OnClick_NormalMode() : panel.OnClick_ChallengeMode(); });
    hub.btnNormalMode = tabs->tabs[0];
    hub.btnChallengeMode = tabs->tabs[1];

    Node& page = ui::AddImage(*popup.body, "card").Stretch({-14, 100, -14, -20});
    // Both notes take the same place, as ShowList shows one at a time.
    const auto addNote = [&page](const char* key) {
        return ui::AddLabel(page, Localized(key), ui::kNote, {840, 76}).Anchor(anchor::kTop).At(0, -54);
    };
    hub.goNormalBlock = addNote("mini_normal_note");
    hub.goChallengeBlock = addNote("mini_challenge_note");
    // Three cells of 276, two gaps of 14 and a padding of 8 on either side come to 872, so a wider
    // card or a fourth column needs a wider page.
    hub.scroll =
        ui::AddScrollGrid(page, {.columns = 3, .cell = kCard, .gap = {14, 14}, .padding = 8}).Stretch({14, 96, 14, 20});
    // InitItems destroys every child of this node when it fills the list, so nothing that should
    // stay may be put in it.
    hub.tfContent = hub.scroll->Content();
    return popup.node();
}

Node& MiniGameUIController::Build(Node& parent) {
    Node& holder = parent.AddChild("MiniGameUIController").Sized(130, 130);
    // The click goes to the shared MiniGameController, not to the component on the holder. The
    // instance is looked up while the button is built, so it has to be available by then.
    holder.Add<MiniGameUIController>().goBtnMiniGame =
        ui::AddRoundButton(holder, "OnClickOpenMiniGamePopup", "ui_games")
            .OnClick(MiniGameController::Instance(), &MiniGameController::OnClickOpenMiniGamePopup);
    return holder;
}

}  // namespace plume
