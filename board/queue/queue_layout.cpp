/*
 * Builds the reward-queue button and the lucky gift button from code. Each builder makes the
 * nodes, adds the controller component, and stores in its fields the parts it works with later,
 * such as the icon, label, badge, hand or clock disc. The two builders share nothing but the
 * widget kit.
 */
#include "board/queue/ingame_lucky_gift.h"
#include "board/queue/item_in_queue_controller.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "foundation/ui/items/display_item.h"
#include "widgets/kit.h"

namespace plume {
namespace {

/// Where the button stands on its anchor, below the queue's place on the strip.
constexpr Vec2 kQueueButtonPlace{1, -80};

}  // namespace

ItemInQueueController& ItemInQueueController::Spawn(Node& parent, ItemPtr record) {
    Node& tile =
        ui::AddImage(parent, "button_blue").Named("ItemInQueueController").Sized(144, 148).At(kQueueButtonPlace);
    auto& button = tile.Add<ItemInQueueController>();
    ui::MakeButton(tile).OnClick(button, &ItemInQueueController::OnClick);
    ui::AddImage(tile, "glow").Sized(150).At(0, 8).Tinted(kWhite.WithAlpha(0.7f));
    const auto cell = AddDisplayItem(tile, {.size = 114, .background = ""}).At(0, 8).Scaled(0.4f);
    // The icon begins at 0.4 of its size and springs to full size in 0.3 s, so a newly made button
    // pops in.
    tween::Scale(cell, 1, 0.3f).Eased(Ease::OutBack);
    button.cell = cell;

    const auto badge = ui::AddBadge(tile);
    button.notification = badge;
    button.txtNumber = badge->label;
    Node& hand = tile.AddChild("Hand").At(24, -24).SetActive(false);
    hand.sortingOrder = ui::order::kHud + 1;
    hand.Add<Skeleton>("hand", "press");
    button.goHand = hand;

    // Comes last, when icon, badge, label and hand are all wired, so that SetUpData has them to
    // work with. The record is moved from here and must not be read afterwards.
    button.SetUpData(std::move(record));
    return button;
}

IngameLuckyGift& BuildLuckyGift(Node& slot) {
    Node& root = slot.AddChild("IngameLuckyGift");
    auto& gift = root.Add<IngameLuckyGift>();
    const auto button = ui::AddRoundButton(root, "OnClickFreeGift", "ui_gift")
                            .Hidden()
                            .OnClick(gift, &IngameLuckyGift::OnClickFreeGift);
    gift.giftPopUp = button;
    gift.giftIconPopUp = button->icon->node();
    gift.txtCoolDown = button->label;
    tween::Rotate(*gift.giftIconPopUp, 10, 0.5f).Eased(Ease::InOutSine).Yoyo();
    gift.giftIconPopUp->rotation = -10;

    gift.MaskClock = ui::AddImage(button, "disc").Sized(118).At(0, 4).Tinted(ui::kBrown.WithAlpha(0.35f));
    gift.MaskClock->fill = Image::Fill::Radial;
    // The disc was added after the icon and label; as the first child it lies beneath them.
    gift.MaskClock->node().SetSiblingIndex(0);
    ui::AddImage(button, "ui_video").Sized(52).Anchor(anchor::kTopRight).At(-14, -14);
    return gift;
}

}  // namespace plume
