/*
 * Builds the orders strip and the templates for its cards. Build sets up a scroll window for the
 * cards, with the offers at their tail, and puts the reward queue and the hidden finish-all button
 * at the left, outside the scrolling. ShowFinishAll shows that button and slides the queue and the
 * window to the right through MakeRoomAtLeft, which reads the button's active state and so has to
 * run after it is set.
 */
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "restaurant/daily_tasks/dailytask_ui_controller.h"
#include "restaurant/orders/card_row.h"
#include "restaurant/orders/decor_task_item.h"
#include "restaurant/orders/new_task_ui_controller.h"
#include "restaurant/orders/order_card_layout.h"
#include "shop/offers/offer_layout.h"
#include "widgets/kit.h"

namespace plume {
namespace {

constexpr float kCardGap = 8;
/// A happy customer jumps this far above the strip.
constexpr float kHeadroom = 50;
constexpr float kOffersLift = 96;

// The reward queue and the finish-all button stand left of the cards, and do not scroll.
constexpr float kQueueWidth = 176;
constexpr float kFinishAllWidth = 164;
constexpr float kMakeRoomSeconds = 0.25f;
constexpr float kFinishAllLift = 66;
/// The queue's button hangs 80 below its anchor, which leaves it level with the finish-all button.
constexpr float kQueueLift = 146;
constexpr Vec2 kQueueAlone{96, 15};
constexpr Vec2 kQueueBesideFinishAll{-18, 15};

Node& BuildOrderCard(Node& container) {
    const order_card::Frame frame = order_card::AddFrame(container, "NewTaskUIItemController");
    auto& card = frame.root.Add<NewTaskUIItemController>();
    order_card::Furnish(card, frame);
    card.BtnFastFinish = ui::AddSpriteButton(frame.root, "OnBtnFastFinishClick", "arrow_right")
                             .Sized(64)
                             .Anchor(anchor::kTopLeft)
                             .At(30, 70)
                             .OnClick(card, &NewTaskUIItemController::OnBtnFastFinishClick);
    return frame.root;
}

/// The chef, in a customer's place, with a word for the player.
order_card::Frame AddChefCard(Node& container, std::string name, const Text& word) {
    const order_card::Frame frame = order_card::AddFrame(container, std::move(name));
    frame.figure.SetRig("chef");
    frame.figure.Play("happy", true);
    frame.figure.node().position.y -= 36;
    Node& bubble = ui::AddImage(frame.root, "speech").Sized(270, 120).Anchor(anchor::kTopLeft).At(296, 60);
    ui::AddLabel(bubble, word, ui::kHeading.Size(32), {220, 80}).At(0, 3);
    // The bubble hangs on the root and adds nothing to the row's width, so the floor is raised
    // from 286 to make room for it.
    frame.root.Get<CardWidth>()->least = 440;
    return frame;
}

Node& BuildDecorCard(Node& container) {
    const order_card::Frame frame = AddChefCard(container, "DecorTaskItem", Localized("order_all_served"));
    // No order switches this card's looks, so it wears the servable tray and the running highlight
    // from the start.
    frame.tray.SetSprite("card_ready");
    frame.root.AddChild("Highlight").Add<Skeleton>("order_highlight", "loop");
    ui::AddImage(frame.row, "ui_hammer").Sized(100);
    ui::AddButton(frame.row, "OnClickDecorTask", {.text = Localized("order_renovate"), .size = {280, 104}})
        .At(0, -2)
        .OnClick(frame.root.Add<DecorTaskItem>(), &NewTaskUIController::OnBtnFinishAllTaskCick);
    return frame.root;
}

Node& BuildAllDoneCard(Node& container) {
    const order_card::Frame frame = AddChefCard(container, "AllDoneItem", Localized("order_thanks"));
    frame.figure.Play("idle", true);
    ui::AddImage(frame.row, "ui_trophy").Sized(100);
    ui::AddLabel(frame.row, Localized("order_all_done"), ui::kHeading.Size(36), {280, 104});
    return frame.root;
}

Node& AddFinishAllButton(NewTaskUIController& strip) {
    Node& holder = strip.node().AddChild("BtnFinishAll").Anchor(anchor::kBottomLeft);
    // Gives {96, 81}. The queue's button ends up level with it: 146 + 15 - 80 = 81.
    holder.At(kQueueAlone + Vec2{0, kFinishAllLift}).SetActive(false);
    ui::AddShine(holder, 240);
    const ui::ButtonLook look{
        .hue = ui::Hue::Orange, .text = Localized("order_level_up"), .icon = "icon_Exp", .size = {144, 148}};
    const auto button = ui::AddTileButton(holder, "OnBtnFinishAllTaskCick", look)
                            .OnClick(strip, &NewTaskUIController::OnBtnFinishAllTaskCick);
    // The pulse scales the icon while PopUp scales the holder, so the two do not fight over one
    // scale.
    tween::Scale(button->icon->node(), 1.14f, 0.6f).Eased(Ease::InOutSine).Yoyo();
    return holder;
}

/// Pushes the queue and the cards that far to the right.
void MakeRoomAtLeft(const NewTaskUIController& strip, float room) {
    const Vec2 queue = strip.BtnFinishAll->IsActive() ? kQueueBesideFinishAll : kQueueAlone;
    // Cancels the change in the queue's own place, so that it does not jump: alone it stands at 0
    // + 96, and beside the button at 0 + 114 - 18 = 96. With a room of 164 it reaches 260.
    strip.GOQueue->At(room + kQueueAlone.x - queue.x, kQueueLift);
    // The cards start at 176, or at 340 once the button has its 164.
    strip.scroll->node().Stretch({.left = room + kQueueWidth, .top = -kHeadroom});
}

}  // namespace

NewTaskUIController& NewTaskUIController::Build(Node& slot, Node& queueAnchor) {
    Node& root = slot.AddChild("NewTaskUIController").Stretch();
    auto& strip = root.Add<NewTaskUIController>();
    strip.pfTaskItem = Template("NewTaskUIItemController", &BuildOrderCard);
    strip.pfDailyTaskItem = Template("DailytaskUIController", &DailytaskUIController::Build);
    strip.pfDecorTaskItem = Template("DecorTaskItem", &BuildDecorCard);
    strip.pfAllDoneItem = Template("AllDoneItem", &BuildAllDoneCard);

    Node& window = root.AddChild("Cards");
    strip.scroll = window.Add<ScrollView>(Axis::Horizontal);
    strip.TaskContainer = strip.scroll->Content();
    Node& offers = BuildBoardOffers(*strip.TaskContainer).Anchor(anchor::kBottomLeft).At(0, kOffersLift);
    // Keeps the offers out of the run of cards; CardRow gets them separately as its tail. They are
    // still a child of the container, so a card's sibling index is not its index in
    // taskItemControllers.
    offers.ignoresLayout = true;
    strip.TaskContainer->Add<CardRow>(kCardGap).tail = offers;
    // The headroom lies over the top bar, whose buttons must still get their touches.
    window.catchesTouch = false;
    // The window reaches 50 above the strip and the grip starts 50 below the window's top, so it
    // catches drags on the strip alone. At index 0 it lies behind the cards.
    Node& grip = window.AddChild("Grip").Stretch({.top = kHeadroom});
    grip.catchesTouch = true;
    grip.SetSiblingIndex(0);

    strip.BtnFinishAll = AddFinishAllButton(strip);
    strip.GOQueue = root.AddChild("GOQueue").Anchor(anchor::kBottomLeft);
    queueAnchor.SetParent(*strip.GOQueue);
    // Comes last, because it places the queue and the window and so needs the parts above.
    strip.ShowFinishAll(false);
    return strip;
}

void NewTaskUIController::ShowFinishAll(bool isShown) const {
    // Read before SetActive overwrites the old state; a repeated call with true then leaves the
    // slide alone.
    const bool appears = isShown && !BtnFinishAll->IsActive();
    BtnFinishAll->SetActive(isShown);
    if (GOQueue->ChildCount() > 0) GOQueue->Children().front()->At(isShown ? kQueueBesideFinishAll : kQueueAlone);
    if (!isShown) return MakeRoomAtLeft(*this, 0);
    if (!appears) return;
    order_card::PopUp(*BtnFinishAll);
    // The queue has just been given its place beside the button; without this call it would stand
    // 114 too far left until the tween's first step.
    MakeRoomAtLeft(*this, 0);
    tween::Value(*this, 0, kFinishAllWidth, kMakeRoomSeconds, [this](float room) {
        MakeRoomAtLeft(*this, room);
    }).RealTime();
}

}  // namespace plume
