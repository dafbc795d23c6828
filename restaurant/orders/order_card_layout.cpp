/*
 * Builds the nodes of the strip's cards and plays their small animations. AddFrame makes the root,
 * figure, tray and row; Furnish hangs the shared parts on them and stores them in the card, after
 * which the cell functions can fill the rows and the card's lists. The tweens run in real time.
 * SeeOff animates nodes and not the card's component, so the farewell goes on after the component
 * is removed.
 */
#include "restaurant/orders/order_card_layout.h"

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "foundation/ui/items/display_item.h"
#include "foundation/ui/items/flying_items.h"
#include "restaurant/orders/card_row.h"
#include "restaurant/orders/new_task_ui_item_controller.h"
#include "widgets/kit.h"

namespace plume::order_card {
namespace {

constexpr float kLeastWidth = 286;
constexpr float kTrayHeight = 146;
/// Of the tray's middle, above the bottom of the strip.
constexpr float kTrayLift = 76;
constexpr float kCellSize = 108;

// From the tray's top left corner.
constexpr Vec2 kFigurePlace{84, -22};
constexpr Vec2 kAmountPlace{216, 24};
// 54 below the amount chip; both are 48 high, which leaves 6 between them.
constexpr Vec2 kRewardsPlace{216, 78};

constexpr float kFigureScale = 0.86f;
constexpr float kChipHeight = 48;
constexpr Color kChipColor = ui::kBrown.WithAlpha(0.88f);

constexpr float kPopSeconds = 0.3f;
constexpr float kFlightSeconds = 0.3f;
constexpr float kJoySeconds = 0.5f;
constexpr float kLeaveSeconds = 0.22f;

/// A capsule that is as wide as what it holds.
Node& AddCapsule(Node& card, std::string name, Vec2 place, Color color) {
    Node& capsule = ui::AddImage(card, "pill").Named(std::move(name)).Sized(0, kChipHeight).Tinted(color);
    // Hidden until AddRewardTo puts something in it, so that a daily card with a single reward
    // shows no empty pill.
    capsule.Anchor(anchor::kTopLeft).At(place).SetActive(false);
    capsule.Add<Stack>(Axis::Horizontal, StackOptions{.gap = 2, .padding = 10, .fitsContent = true});
    return capsule;
}

DisplayItem& AddRewardTo(NewTaskUIItemController& card, Node& capsule, float size) {
    capsule.SetActive(true);
    return *card.TaskRewardItems.emplace_back(AddDisplayItem(capsule, {.size = size, .background = ""}));
}

Skeleton& AddHighlight(Node& card) {
    return card.AddChild("Highlight").Add<Skeleton>("order_highlight");
}

}  // namespace

Frame AddFrame(Node& container, std::string name) {
    Node& root = container.AddChild(std::move(name)).Anchor(anchor::kBottomLeft).At(0, kTrayLift).Sized(0, kTrayHeight);
    Node& figure = root.AddChild("Customer").Anchor(anchor::kTopLeft).At(kFigurePlace).Scaled(kFigureScale);
    const auto tray = ui::AddImage(root, "card").Named("Tray").Sized(0).Stretch();
    Node& row = ui::AddRow(root, {.gap = 8, .padding = 22, .fitsContent = true}).At(0, 2);
    // The root starts with width 0 and gets its width from the row, but not less than 286.
    auto& width = root.Add<CardWidth>();
    width.row = row;
    width.least = kLeastWidth;
    PopUp(root);
    return {root, figure.Add<Skeleton>(), *tray, row};
}

void Furnish(NewTaskUIItemController& card, const Frame& frame) {
    card.SkeletonGraphicCustomer = frame.figure;
    card.imgBgTaskRequire = frame.tray;
    card.requireRow = frame.row;
    card.amountChip = AddCapsule(frame.root, "Amount", kAmountPlace, kChipColor);
    card.rewardRow = AddCapsule(frame.root, "Rewards", kRewardsPlace, ui::kCream.WithAlpha(0.9f));

    card.LightEffect = ui::AddShine(frame.root, 230).Anchor(anchor::kTopLeft).At(kFigurePlace + Vec2{0, 70});
    card.LightEffect->SetSiblingIndex(0);

    // The holder pops up, so that the button inside keeps its own scale to give under the finger.
    card.BtnFinish = frame.row.AddChild("Finish").Sized(152, 100);
    ui::AddButton(*card.BtnFinish, "OnBtnFinishClick", {.text = Localized("order_serve"), .size = {152, 100}})
        .At(0, -2)
        .OnClick(card, &NewTaskUIItemController::OnBtnFinishClick);

    // Two skeletons of one rig, since ShowServable plays the flash and the loop at the same time.
    card.SkeletonGraphicLoop = AddHighlight(frame.root);
    card.SkeletonGraphicActive = AddHighlight(frame.root);
}

DisplayItem& AddRequireCell(NewTaskUIItemController& card) {
    const auto cell =
        AddDisplayItem(*card.requireRow, {.size = kCellSize, .background = "", .tick = true, .saleTag = true});
    // The serve button is already in the row, so a new cell has to be moved in front of it: with
    // two cells listed, the third goes to index 2 and the button to 3. The size is read before the
    // cell joins the list.
    cell.node().SetSiblingIndex(static_cast<int>(card.TaskRequireItems.size()));
    ui::MakeButton(cell).Named("OnClickInfoItem").OnClick(*cell, &DisplayItem::OnClickInfoItem);
    cell->SubObject->Sized(46, 46).Anchor(anchor::kTopRight).At(-12, -12);
    cell->txtSubObject =
        ui::AddLabel(cell, "", ui::kOutlined.Size(26).OneLine(), {60, 32}).Anchor(anchor::kBottomRight).At(-22, 10);
    return *card.TaskRequireItems.emplace_back(cell);
}

DisplayItem& AddRewardCell(NewTaskUIItemController& card) {
    return AddRewardTo(card, *card.rewardRow, 52);
}

DisplayItem& AddAmountCell(NewTaskUIItemController& card, const std::string& amount) {
    DisplayItem& cell = AddRewardTo(card, *card.amountChip, 40);
    const TextStyle style = ui::kHeading.Size(30).Colored(kWhite).OneLine();
    cell.txtTotalCoin = ui::AddLabel(*card.amountChip, amount, style, {66, 40});
    return cell;
}

void ShowTick(const DisplayItem& cell, bool isMet) {
    // Looks at the old state before SetActiveSub overwrites it, so the tick pops when it appears
    // and not at each check.
    if (isMet && !cell.SubObject->IsActive()) PopUp(*cell.SubObject);
    cell.SetActiveSub(isMet);
}

void PopUp(Node& node) {
    // Starts at 0.3, overshoots 1 a little and settles there, whatever scale the node had before.
    tween::Scale(node.Scaled(0.3f), 1, kPopSeconds).Eased(Ease::OutBack).RealTime();
}

void FlyToCell(std::string_view itemId, Vec2 canvasPoint, const DisplayItem& cell) {
    Node& item = AddFlyingSprite(IconOf(itemId), canvasPoint, kCellSize);
    // Starts at 1.3 times the cell's size, about 140, and shrinks to 108 as it lands.
    item.Scaled(1.3f);
    // The card may be gliding to another place meanwhile.
    const auto follow = [&item, canvasPoint, goal = Ref<Node>(cell.node())](float share) {
        // The goal is read anew at each step: at share 0.5 the item is halfway to where the cell
        // stands now. If the cell is gone, the item stays put until it is destroyed.
        if (goal) item.SetCanvasPosition(Lerp(canvasPoint, goal->CanvasPosition(), share));
    };
    tween::Value(item, 0, 1, kFlightSeconds, follow).Eased(Ease::InOut).RealTime();
    tween::Scale(item, 1, kFlightSeconds).Eased(Ease::In).RealTime();
    item.DestroyAfter(RealSeconds(kFlightSeconds));
}

void SeeOff(const NewTaskUIItemController& card) {
    Node& root = card.node();
    root.name = "LeavingCard";
    root.Add<LeavingCard>();
    root.letsTouchesThrough = true;
    card.amountChip->SetActive(false);
    card.rewardRow->SetActive(false);

    const float stay = card.IsServe() ? kJoySeconds : 0;
    if (card.IsServe()) {
        tween::Scale(*card.BtnFinish, 0, kLeaveSeconds).Eased(Ease::InBack).RealTime();
        card.SkeletonGraphicCustomer->Play("happy", true, 2);
        card.SkeletonGraphicActive->Play("active", false);
    }
    tween::Scale(root, 0, kLeaveSeconds).Eased(Ease::InBack).Delay(stay).RealTime();
    // A served card's node lasts 0.5 + 0.22 = 0.72 seconds, an unserved one's 0.22. This matches
    // the tween's delay and length, so the shrinking is not cut short.
    root.DestroyAfter(RealSeconds(stay + kLeaveSeconds));
}

}  // namespace plume::order_card
