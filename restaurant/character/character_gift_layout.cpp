/*
 * Builds the hidden speech bubble with its gift and video icons and hands it to the CharacterGift
 * on the root, which itself stays active so that its loop can bring the bubble out.
 */
#include "restaurant/character/character_gift.h"
#include "widgets/kit.h"

namespace plume {

CharacterGift& BuildCharacterGift(Node& parent) {
    Node& root = parent.AddChild("CharacterGift");
    auto& gift = root.Add<CharacterGift>();
    Node& bubble = ui::AddImage(root, "speech").Named("OnClickFreeGift").Sized(140).At(0, 96).Hidden();
    ui::MakeButton(bubble).OnClick(gift, &CharacterGift::OnClickFreeGift);
    ui::AddImage(bubble, "speech_tail").Anchor(anchor::kBottom).Pivot(anchor::kTop).At(0, 14);
    gift.giftPopUp = bubble;
    gift.giftIconPopUp = ui::AddImage(bubble, "ui_gift").Sized(96).At(0, 4);
    ui::AddImage(bubble, "ui_video").Sized(56).Anchor(anchor::kTopRight).At(-12, -14);
    return gift;
}

}  // namespace plume
