/*
 * Builds the node tree of the merge screen and wires its pieces to the objects that run them.
 * BuildMergeScene is the entry: it lays the backdrop, then the safe area with the state machine,
 * grid, orders, bottom bar and overlays, and at the end fills in the hub. The order matters,
 * because the orders and the bottom bar write references into the board, and the hub reads them
 * back. ScreenFit goes on adjusting heights at each update, while the rest is placed once from the
 * constants.
 */
#include <algorithm>

#include "board/grid/inventory_holder.h"
#include "board/grid/item_holder.h"
#include "board/info_bar/info_detail_controller.h"
#include "board/inventory/inventory_panel_controller.h"
#include "board/items/item_layout.h"
#include "board/items/level_locks.h"
#include "board/items/next_items.h"
#include "board/queue/ingame_lucky_gift.h"
#include "board/screen/game_play_controller.h"
#include "board/screen/game_play_state.h"
#include "board/screen/hint_hand.h"
#include "board/screen/merge_scene.h"
#include "engine/animation/particle_effect.h"
#include "engine/animation/skeleton.h"
#include "engine/core/screen.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/hub/ui_controller.h"
#include "foundation/ui/offers.h"
#include "foundation/ui/screen/safe_area.h"
#include "foundation/ui/top_bar/top_bar_controller.h"
#include "restaurant/christmas/christmas_decor.h"
#include "restaurant/missions/daily_mission_btn.h"
#include "restaurant/orders/new_task_ui_controller.h"
#include "shop/panel/shop_panel_controller.h"
#include "shop/starter/starter_pack_icon.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr float kColumnWidth = 1080;
constexpr float kOrdersHeight = 290;
constexpr float kGiftColumnWidth = 120;
/// Level with the cards' requests.
constexpr float kGiftY = -170;
constexpr float kGiftScale = 0.82f;
/// Under the lucky gift, over the counter; its touch reaches past its small picture.
constexpr float kStarterY = -274;
constexpr float kStarterScale = 0.64f;
constexpr float kStarterTouchMargin = 24;
constexpr float kCounterHeight = 64;
/// From the bottom of the orders to the top of the counter that they stand on.
constexpr float kCounterRise = 40;
constexpr Vec2 kShopButtonPlace{56, -52};
constexpr Vec2 kMissionsButtonPlace{162, -52};
/// At the top of the last strip, over the lucky gift.
constexpr float kTaskButtonY = -52;
constexpr float kSmallButtonScale = 0.76f;
constexpr float kBottomBarHeight = 200;
// The info bar takes all the width that the two tiles leave it: its texts are long in some languages.
constexpr Vec2 kTileButtonSize{136, 156};
constexpr float kBottomBarGap = 8;
// 540 - 8 - 68 = 464, the centre of a tile whose outer edge keeps the gap from the column's edge.
// The home button stands at 464 and the inventory at -464.
constexpr float kTileButtonX = kColumnWidth / 2 - kBottomBarGap - kTileButtonSize.x / 2;
// Twice the distance from the middle to a tile's near edge, less the gap: 2 * (464 - 68 - 8) =
// 776. A wider tile or gap narrows the info bar by itself.
constexpr Vec2 kInfoBarSize{2 * (kTileButtonX - kTileButtonSize.x / 2 - kBottomBarGap), 176};
constexpr float kFrameMargin = 24;
constexpr Vec2 kGridSize{kCellSize * Point::kMaxY, kCellSize* Point::kMaxX};
constexpr Vec2 kAwningTile{180, 212};

/// A screen that is no taller than this, in widths, shows the grid a little smaller.
constexpr float kShortScreen = 1.95f;
constexpr float kShortScreenGridScale = 0.95f;

/// Shares out the height that a tall screen has to spare: most becomes sky, the rest a margin around the grid.
class ScreenFit : public Component {
public:
    Ref<Node> sky;
    Ref<Node> awning;
    Ref<Node> orders;
    Ref<Node> rtfGrid;

private:
    static constexpr float kSkyShare = 0.62f;

    void OnCreate() override { OnUpdate(); }
    void OnUpdate() override {
        const Rect area = node().CanvasRect();
        const Vec2 canvas = screen::Canvas().Size();
        const float spare = std::max(area.Size().y - screen::kReferenceSize.y, 0.0f);
        // Of 100 spare units the orders move down by 62. The other 38 widen the space between
        // counter and bottom bar, so the grid, centred there, gains 19 above and 19 below. A
        // screen shorter than the reference has a spare of 0, so the orders never rise into the
        // top bar.
        const float ordersTop = TopBarController::kHeight + spare * kSkyShare;
        const float ordersBottom = ordersTop + kOrdersHeight;
        orders->position.y = -ordersTop;
        // The sky belongs to the whole canvas and the orders to the safe area, so the strip above
        // the safe area is added to reach the same level.
        const float notch = screen::Canvas().max.y - area.max.y;
        sky->size.y = notch + ordersBottom - kCounterRise;
        awning->scale.y = 1 + notch / kAwningTile.y;
        // The middle of the space between the bottom bar and the counter's lower edge, measured
        // from the centre of the safe area with y upwards. The counter reaches 64 - 40 = 24 below
        // the orders, hence the last term.
        rtfGrid->position.y = (kBottomBarHeight - ordersBottom - (kCounterHeight - kCounterRise)) / 2;
        // Compares the sides of the whole canvas, not of the safe area: 1080 by 1920 gives 1.78
        // and the smaller grid, 1080 by 2340 gives 2.17 and the full size.
        rtfGrid->Scaled(canvas.y / canvas.x <= kShortScreen ? kShortScreenGridScale : 1);
    }
};

Node& AddSnow(Node& sky) {
    Node& snow = sky.AddChild("Snow").Anchor(anchor::kTop).At(0, -120).SetActive(false);
    snow.Add<ParticleEffect>(ParticleOptions{.sprite = "snowflake",
                                             .rate = 7,
                                             .prewarms = true,
                                             .area = {1440, 100},
                                             .direction = -90,
                                             .spread = 30,
                                             .speed = {45, 80},
                                             .life = {4, 6},
                                             .scale = {0.4f, 0.85f},
                                             .spin = {-50, 50}});
    return snow;
}

/// Returns the sky, which the counter hangs from.
Node& AddBackdrop(Node& scene) {
    ui::AddImage(scene, "board_wood").Stretch()->fit = Image::Fit::Stretch;
    const auto sky = ui::AddImage(scene, "board_sky").StretchAcross(anchor::kTop, 0);
    sky->fit = Image::Fit::Cover;
    sky.node().Add<ChristmasDecor>().listDecorNoel = {AddSnow(sky)};
    // BuildMergeScene finds this node by its name to give it to ScreenFit, so the two must change
    // together.
    const auto awning = ui::AddImage(sky, "").Named("Awning").StretchAcross(anchor::kTop, kAwningTile.y);
    awning->fit = Image::Fit::Tile;
    sky.node().Add<ChristmasDecorImage>().changeSpriteNoels = {{awning, "awning", "awning_christmas"}};
    ui::AddImage(sky, "board_counter").StretchAcross(anchor::kBottom, kCounterHeight).At(0, -kCounterHeight);
    return sky;
}

// The centre of a cell, measured from the centre of the grid with y upwards. X counts rows and Y
// counts columns, which is why kGridSize takes its width from kMaxY. Cell X 0, Y 0 lies half a
// cell right of and below the top left corner.
Vec2 PlaceOf(Point cell) {
    const Vec2 fromTopLeft{static_cast<float>(cell.Y) + 0.5f, -static_cast<float>(cell.X) - 0.5f};
    return fromTopLeft * kCellSize + kGridSize * Vec2{-0.5f, 0.5f};
}

/// A shade over the corner that waits for the lock's level.
Node& AddLockMarker(Node& grid, ITEM_STATUS lock) {
    std::optional<Rect> corner;
    for (const ItemPtr& record : Data().GetGameData().IIDOnBoard) {
        if (record->ITEM_STATUS != lock || !record->Point.IsOnBoard()) continue;
        const Vec2 place = PlaceOf(record->Point);
        // The box spans the centres of the matching cells and starts from the first one found, not
        // from the grid's centre. Cells X 0, Y 0 and X 1, Y 2 give a box 2 cells wide and 1 high;
        // the extra cell added to the size below makes it 3 by 2.
        corner = corner.value_or(Rect{place, place}).Including(place);
    }
    Node& marker = ui::AddImage(grid, "rounded").Named("LevelLock").Tinted(ui::kBrown.WithAlpha(0.16f));
    // With no cell waiting for this lock the marker still exists, inactive, so goLockLevel gets an
    // entry for each lock.
    if (!corner) return marker.SetActive(false);
    return marker.At(corner->Centre()).Sized(corner->Size() + Uniform(kCellSize));
}

GamePlayController& AddGrid(Node& parent) {
    Node& grid = parent.AddChild("Grid").Sized(kGridSize);
    ui::AddImage(grid, "board_frame").Stretch(Insets::All(-kFrameMargin));
    // The tiles are a layer of their own, so that none covers its neighbour's item.
    Node& tiles = grid.AddChild("Tiles");
    auto& board = grid.Add<GamePlayController>();
    board.itemHoldersContain = grid.AddChild("Cells");
    board.pfIem = {"Item", &BuildItem};
    for (int index = 0; index < BoardController::kCellCount; ++index) {
        const Point cell(index);
        ui::AddImage(tiles, index % 2 == 0 ? "cell_light" : "cell_dark").At(PlaceOf(cell));
        board.itemHoldersContain->AddChild(cell.CellName())
            .At(PlaceOf(cell))
            .Sized(Uniform(kCellSize))
            .Add<ItemHolder>();
    }
    // Added after the cells, so that the shades lie over them. The markers are measured from the
    // saved board, so the game data must be loaded before the scene is built.
    for (const auto& [status, level] : kLevelLocks) board.goLockLevel.push_back({level, AddLockMarker(grid, status)});
    grid.AddChild("NextItemPages").Add<NextItemPages>();
    return board;
}

Node& AddInventoryButton(Node& bar) {
    const auto button =
        ui::AddTileButton(bar, "BtnInventory", {.hue = ui::Hue::Orange, .icon = "ui_basket", .size = kTileButtonSize})
            .At(-kTileButtonX, 0);
    // Its ipc stays unset here, because the panel is built from this button; BuildMergeScene fills
    // it in at the end.
    auto& holder = button.node().Add<InventoryHolder>();
    button.OnClick(holder, &InventoryHolder::OnPointerClick);
    button.node().touchMargin = 12;
    holder.effect = button.node().AddChild("Accepted").SetActive(false);
    holder.effect->Add<ParticleEffect>(ParticleOptions{
        .burst = 10, .spread = 160, .speed = {220, 420}, .drag = 3, .life = {0.35f, 0.5f}, .colors = {ui::kGold}});
    return button;
}

void AddBottomBar(Node& parent, GamePlayController& board, GamePlayState& state) {
    Node& bar = parent.AddChild("BottomBar").Anchor(anchor::kBottom).At(0, kBottomBarHeight / 2);
    Node& infoBarSlot = bar.AddChild("InfoBarSlot").Sized(kInfoBarSize);
    board.infoBar = BuildInfoBar(infoBarSlot);
    board.BtnInventory = AddInventoryButton(bar);
    const auto home =
        ui::AddTileButton(bar, "OnClickMenuBtn", {.hue = ui::Hue::Blue, .icon = "ui_home", .size = kTileButtonSize})
            .At(kTileButtonX, 0)
            .OnClick(state, &GamePlayState::OnClickMenuBtn);
    const auto badge = ui::AddBadge(home).Named("TaskNotification").At(-20, -10).Hidden();
    state.taskNotification = badge;
    state.totalTask = badge->label;
}

void AddPiggyCounter(Node& orders, GamePlayState& state) {
    // Starts both hidden and at scale 0, so whatever shows it has to undo both.
    const auto counter = ui::AddCounter(orders, "ui_piggy", 204).Named("PiggyCounter").Scaled(0).Hidden();
    counter.Anchor(anchor::kTopLeft).At(134, -62).node().sortingOrder = ui::order::kHud;
    state.goPiggyBank = counter;
    state.txtPiggyProcess = counter->label;
    counter->label->node().Stretch({70, 10, 20, 20});
    state.goDonePiggy = ui::AddImage(counter, "tick").At(24, 5).Hidden();
}

void AddDeveloperButtons(Node& grid, GamePlayState& state) {
    const auto add = [&grid](std::string name, std::string_view icon, float y) {
        return ui::AddRoundButton(grid, std::move(name), icon).Anchor(anchor::kLeft).At(-24, y).Scaled(0.5f).Hidden();
    };
    state.cheat = add("OpenCheats", "ui_hammer", 70).OnClick(state, [] { Template("CheatController").Instantiate(); });
    state.goCheatPiggy =
        add("BTN_CHEAT_PiggyBank", "ui_piggy", -70).OnClick(state, &GamePlayState::BTN_CHEAT_PiggyBank);
}

Node& AddOrders(Node& parent, GamePlayController& board, GamePlayState& state) {
    // From the left edge of the column to the right edge of the screen, so that a wide one shows more cards. The
    // last strip is the task list's and, once the lucky gift can come, the gift's, so that neither covers a card.
    const float giftColumn = kGiftColumnWidth;
    Node& orders = parent.AddChild("OrdersSlot").Anchor(anchor::kTop).Pivot(anchor::kTopLeft);
    // The anchors run from the middle of the parent to its right edge, and the size is added to
    // that span. A parent 1080 wide gives 540 + 420 = 960, one 1280 wide gives 640 + 420 = 1060,
    // and both times the slot ends 120 before the right edge.
    orders.At(-kColumnWidth / 2, 0).Sized(kColumnWidth / 2 - giftColumn, kOrdersHeight).anchorMax = anchor::kTopRight;
    board.tfInQueue = orders.AddChild("QueueAnchor").SetActive(false);
    board.NewTaskUIController = NewTaskUIController::Build(orders, *board.tfInQueue);

    // The shop opens from a level on, and a button that would do nothing before is not shown; the missions take
    // its place meanwhile.
    const bool hasShop = Data().Level() >= TopBarController::kShopLevel;
    const auto shop = ui::AddRoundButton(orders, "OpenShop", "ui_shop").Anchor(anchor::kTopLeft).At(kShopButtonPlace);
    shop.Scaled(kSmallButtonScale).OnClick(state, [] { TopBarController::Instance().OnClickOpenShop(kItemsShop); });
    shop.node().SetActive(hasShop);
    // A child of the shop button, so it cannot be seen while that is inactive.
    state.dailyOfferNotification = ui::AddBadge(shop).Named("DailyOfferNotification").Hidden();
    DailyMissionBtn& missions = DailyMissionBtn::Build(orders);
    missions.IsOnTopBar = true;
    missions.node().Anchor(anchor::kTopLeft).At(hasShop ? kMissionsButtonPlace : kShopButtonPlace);
    missions.node().Scaled(kSmallButtonScale);
    const auto tasks = ui::AddRoundButton(orders, "OnClickTaskBtn", "ui_tasks").Anchor(anchor::kTopRight);
    tasks.At(giftColumn / 2, kTaskButtonY).Scaled(kSmallButtonScale).OnClick(state, &GamePlayState::OnClickTaskBtn);

    // The anchor is the right edge of the orders, and 60 past it is the middle of the free strip.
    // Scaled, the gift is 130 * 0.82 = 106.6 wide and fits into the 120.
    Node& giftSlot = orders.AddChild("LuckyGiftSlot").Anchor(anchor::kTopRight).At(giftColumn / 2, kGiftY);
    giftSlot.Sized(130, 130).Scaled(kGiftScale);
    BuildLuckyGift(giftSlot);
    Node& starter = StarterPackIcon::BuildOnBoard(orders).Anchor(anchor::kTopRight).At(giftColumn / 2, kStarterY);
    starter.Scaled(kStarterScale).touchMargin = kStarterTouchMargin;
    AddPiggyCounter(orders, state);
    return orders;
}

void AddOverlays(Node& screen, GamePlayState& state) {
    Node& hints = screen.AddChild("Hints");
    hints.sortingOrder = ui::order::kHud + 20;
    // The component sits on the parent and only the child with the skeleton is inactive, so hiding
    // the hand does not switch off the timer that brings it back.
    state.handTutorial = hints.Add<HintHand>();
    state.handTutorial->hand = hints.AddChild("HintHand").SetActive(false).Add<Skeleton>("hand");

    const auto toast = ui::AddToast(screen);
    state.notification = toast;
    state.txtNotification = toast->label;
}

}  // namespace

void BuildMergeScene(Node& scene) {
    auto& hub = scene.Add<UIController>();
    Node& sky = AddBackdrop(scene);
    Node& safeArea = scene.AddChild("SafeArea").Stretch();
    safeArea.Add<SafeArea>();
    auto& machine = safeArea.AddChild("States").Stretch().Add<StateMachine>();
    Node& screen = machine.AddState("GamePlayState");
    auto& state = screen.Add<GamePlayState>();

    GamePlayController& board = AddGrid(safeArea);
    // The grid was added after the state machine. Moving it to the start of the child list draws
    // it under the state's screen and under what is added to the safe area later.
    board.node().SetSiblingIndex(0);
    AddDeveloperButtons(board.node(), state);
    auto& fit = safeArea.Add<ScreenFit>();
    fit.sky = sky;
    fit.awning = sky.Find("Awning");
    fit.rtfGrid = board.node();
    fit.orders = AddOrders(safeArea, board, state);
    AddBottomBar(safeArea, board, state);
    TopBarController::Build(safeArea);
    ShopPanelController::Preload();
    AddOverlays(screen, state);

    hub.GridObject = board.node();
    hub.tfInQueue = board.tfInQueue;
    hub.InfoDetailController = board.infoBar;
    // The panel needs BtnInventory, which AddBottomBar sets, and the button's holder needs the
    // panel, so the two can be joined only now.
    hub.InventoryPanelController = InventoryPanelController::Build(scene, *board.BtnInventory);
    board.BtnInventory->Get<InventoryHolder>()->ipc = hub.InventoryPanelController;
}

}  // namespace plume
