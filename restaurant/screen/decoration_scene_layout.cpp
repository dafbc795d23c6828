/*
 * Builds the node tree of the restaurant scene in code: the world, a canvas with its safe area, a
 * state machine holding three screens, and the top bar beside it. BuildDecorationScene makes the
 * hub first, because BuildMainScreen asks it for regions and sets its references. The builders
 * also fill the references of MainMenuState, which its methods later rely on. ButtonLine places
 * the columns and the row, so offers that come and go leave no holes. CelebrateLevel stands apart:
 * the level-up calls it to add a banner that removes itself.
 */
#include <algorithm>

#include "bridges/ui/rumo_ad_views.h"
#include "engine/animation/particle_effect.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/graphics/canvas_scaler.h"
#include "foundation/ui/hub/ui_controller.h"
#include "foundation/ui/offers.h"
#include "foundation/ui/rewards/reward_panel_layout.h"
#include "foundation/ui/screen/canvas_behaviours.h"
#include "foundation/ui/screen/safe_area.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "minigames/mini_game_controller.h"
#include "restaurant/collection/collection_manager.h"
#include "restaurant/decoration/decoration_skin_panel.h"
#include "restaurant/decoration/menu_decoration_state.h"
#include "restaurant/missions/daily_mission_btn.h"
#include "restaurant/screen/decoration_btn.h"
#include "restaurant/screen/decoration_scene.h"
#include "restaurant/screen/level_gate.h"
#include "restaurant/screen/main_menu_state.h"
#include "restaurant/state/decoration_data_controller.h"
#include "restaurant/tasks/task_detail_panel.h"
#include "restaurant/world/world_scene.h"
#include "shop/daily_offer/daily_offer_controller.h"
#include "shop/daily_pack/daily_offer_icon.h"
#include "shop/panel/shop_panel_controller.h"
#include "shop/piggy_bank/piggy_bank_controller.h"
#include "shop/relax_corner/relax_corner_icon.h"
#include "shop/remove_ads/remove_ads_prompts.h"
#include "shop/starter/starter_pack_icon.h"
#include "widgets/kit.h"

namespace plume {
namespace {

using Region = UIController::Region;

constexpr float kColumnInset = 92;
// Measured down from the top of the region, so the columns start 44 units below the top bar.
constexpr float kColumnTop = TopBarController::kHeight + 44;
/// Leaves room for a caption under each button.
constexpr float kColumnGap = 36;
constexpr float kRowMargin = 34;
constexpr float kRowGap = 18;
constexpr Vec2 kPlaySize{400, 164};
constexpr Vec2 kTileSize{172, 164};
constexpr float kBannerSeconds = 2.2f;

/// Lines its children up from its own pivot in one direction. A child that shows nothing just now, such as the holder
/// of an offer that is not running, takes no room.
class ButtonLine : public Layout {
public:
    ButtonLine(Vec2 direction, float gap) : direction_(direction), gap_(gap) {}

    void Arrange() override {
        float used = 0;
        for (const auto& child : node().StoredChildren()) {
            // A skipped child adds neither room nor gap, so the next one closes up to the one
            // before.
            if (!TakesPart(*child) || !Shows(*child)) continue;
            // The absolute value is needed because the lines run down or left, where the dot
            // product is negative. The touch target is the least room a child gets, however small
            // it is.
            const float room = std::max(std::abs(Dot(child->size, direction_)), ui::kTouchTarget);
            // Each child sits half its room beyond what is used. With a gap of 18 and rooms of
            // 172, the distances from the pivot are 86, 276 and 466.
            child->position = direction_ * (used + room / 2);
            used += room + gap_;
        }
    }

private:
    // Searches the subtree for a graphic, since an offer's holder may be active yet empty. An
    // inactive node ends the search at once, whatever lies below it.
    static bool Shows(const Node& node) {
        return node.IsActive() &&
               (node.graphic || std::ranges::any_of(node.StoredChildren(), [](auto& child) { return Shows(*child); }));
    }

    Vec2 direction_;
    float gap_;
};

// The sign of `x` must suit the corner: positive moves in from the left edge, negative from the
// right.
Node& AddColumn(Node& region, Vec2 corner, float x) {
    Node& column = region.AddChild("Column").Anchor(corner).At(x, -kColumnTop);
    column.Add<ButtonLine>(Vec2{0, -1}, kColumnGap);
    return column;
}

/// The offers, from the top down.
void FillLeftColumn(Node& column) {
    StarterPackIcon::Build(column);
    PiggyBankController::Build(column);
    DailyOfferController::Build(column);
    DailyOfferIcon::Build(column);
    RelaxCornerIcon::Build(column);
}

/// What is always there, from the top down.
void FillRightColumn(Node& column, MainMenuState& screen) {
    ui::AddRoundButton(column, "OnClickSettingBtn", "ui_settings").OnClick(screen, &MainMenuState::OnClickSettingBtn);
    // The lambda captures nothing and looks up the top bar at the click, so the bar may be built
    // after this button, as BuildDecorationScene does.
    const auto shop = ui::AddRoundButton(column, "OpenShop", "ui_shop").OnClick(screen, [] {
        TopBarController::Instance().OnClickOpenShop(kItemsShop);
    });
    // The gate sits on the column and not on the button it switches, so hiding the button leaves
    // the gate's own node active.
    auto& shopGate = column.Add<LevelGate>();
    shopGate.gated = shop.node();
    shopGate.fromLevel = TopBarController::kShopLevel;
    DailyMissionBtn::Build(column);
    MiniGameUIController::Build(column);
    RemoveAdsIcon::Build(column);
    RumoAdsIcon::Build(column);
}

/// From the right edge toward Play; there is room for three tiles.
void FillBottomRow(Node& row, MainMenuState& screen, Node& scene) {
    // The line runs leftward, so what is built first lies nearest the right edge. Three tiles take
    // 3 * 172 + 2 * 18 = 552 units, or 586 with the margin; Play takes 434 from the left, so both
    // fit side by side from a width of 1020.
    CollectionManager::Build(row, scene, kTileSize);
    // Kept because MainMenuState shows this tile only once a certain order is done.
    screen.decorationBtn =
        ui::AddTileButton(
            row, "OnClickDecorationBtn",
            {.hue = ui::Hue::Cream, .text = Localized("txt_decorate"), .icon = "ui_brush", .size = kTileSize})
            .OnClick(screen, &MainMenuState::OnClickDecorationBtn);

    const auto tasks =
        ui::AddTileButton(row, "OnClickTaskBtn", {.hue = ui::Hue::Cream, .icon = "ui_tasks", .size = kTileSize})
            .OnClick(screen, &MainMenuState::OnClickTaskBtn);
    // The tile is given no text above, because DecorationBtn writes the count into its label.
    tasks.node().Add<DecorationBtn>().tmp = tasks->label;
    // Starts hidden; CheckTaskNotification shows it when an order can be served and writes the
    // number into the label kept below.
    const auto badge = ui::AddBadge(tasks).Named("TaskNotification").Hidden();
    screen.taskNotification = badge;
    screen.totalTask = badge->label;
}

// Each strip is recorded in `bottomRegions`, through which ScreenState sets its height: 50 without
// the ad banner and 160 with it. A strip left out of that list would not move when the banner
// appears.
Node& AddBottomRegion(MainMenuState& screen, UIController& hub, Region region) {
    Node& strip =
        hub.AddRegion(screen.node(), region).AddChild("BottomRegion").StretchAcross(anchor::kBottom, kPlaySize.y);
    screen.bottomRegions.emplace_back(strip);
    return strip;
}

void AddPlayButton(Node& strip, MainMenuState& screen, UIController& hub) {
    Node& play = ui::AddButton(strip, "OnClickStartBtn", {.text = Localized("txt_play"), .size = kPlaySize})
                     .Anchor(anchor::kLeft)
                     .At(kRowMargin + kPlaySize.x / 2, 0)
                     .OnClick(screen, &MainMenuState::OnClickStartBtn);
    // One node serves three references. The first is the target of the reward items, so they fly
    // to the Play button.
    screen.itemInQueuePosition = hub.goBtnPlay = hub.tfInQueue = play;
    hub.handObj = play.AddChild("IdleHand").At(120, 20).SetActive(false);
    hub.handObj->Add<Skeleton>("hand", "press");
}

void BuildMainScreen(Node& state, UIController& hub) {
    // The component comes first, because the builders below bind clicks to it and store nodes in
    // it.
    auto& screen = state.Add<MainMenuState>();
    FillLeftColumn(AddColumn(hub.AddRegion(state, Region::Left), anchor::kTopLeft, kColumnInset));
    FillRightColumn(AddColumn(hub.AddRegion(state, Region::Right), anchor::kTopRight, -kColumnInset), screen);

    Node& row =
        AddBottomRegion(screen, hub, Region::BottomRight).AddChild("Row").Anchor(anchor::kRight).At(-kRowMargin, 0);
    // The line must be added to the row itself, as it arranges the children of its own node.
    row.Add<ButtonLine>(Vec2{-1, 0}, kRowGap);
    FillBottomRow(row, screen, hub.node());
    AddPlayButton(AddBottomRegion(screen, hub, Region::BottomLeft), screen, hub);
}

}  // namespace

void MainMenuState::CelebrateLevel(int level) const {
    // The machine's parent is the safe area, so the banner is a sibling of the screens and stays
    // visible if the state changes meanwhile. It starts at scale 0, from which the first tween
    // grows it.
    Node& banner = Machine().node().Parent()->AddChild("LevelUpBanner").Anchor(anchor::kTop).At(0, -330).Scaled(0);
    ui::AddShine(banner, 620);
    Node& ribbon = ui::AddImage(banner, "ribbon").Sized(700, 150);
    ui::AddLabel(ribbon, Localized("txt_level_reached", level), ui::kOutlined.Size(64).Outlined(Color::Hex(0x9E2622)),
                 {500, 90})
        .At(0, 13);
    AddConfetti(ribbon);
    ui::PlaySound("sfx_level_up");
    // The banner lives 0.4 + 2.2 + 0.25 = 2.85 seconds and then destroys itself with all its
    // children. The sequence is not waited for, so the level-up goes on at once.
    Sequence()
        .Append(tween::Scale(banner, 1, 0.4f).Eased(Ease::OutBack))
        .Wait(kBannerSeconds)
        .Append(tween::Scale(banner, 0, 0.25f).Eased(Ease::InBack))
        .Then(banner, [&banner] { banner.Destroy(); });
}

void BuildDecorationScene(Node& scene) {
    auto& hub = scene.Add<UIController>();
    BuildWorld(scene);

    Node& canvas = scene.AddChild("Canvas");
    canvas.sortingOrder = ui::order::kHud;
    canvas.Add<CanvasScaler>();
    canvas.Add<ForceCanvasRatio>();
    Node& safeArea = canvas.AddChild("SafeArea").Stretch();
    safeArea.Add<SafeArea>();

    auto& screens = safeArea.AddChild("MainCanvas").Stretch().Add<StateMachine>();
    BuildMainScreen(screens.AddState("MainMenuState"), hub);
    MenuDecorationState::Build(screens.AddState("MenuDecorationState"));
    DecorationSkinPanel::Build(screens.AddState("DecorationSkinState"));
    // Built under the safe area and outside the state machine, so switching screens does not
    // switch the bar off.
    TopBarController::Build(safeArea);
    ShopPanelController::Preload();

    Decorations().taskDetailDue.Connect(scene, [](const GameTask& task) { TaskDetailPanel::Spawn(task); });
}

}  // namespace plume
