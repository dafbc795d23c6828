/*
 * Asks whether it is Christmas and dresses the scene to match: two lists of nodes are switched as
 * opposites, the everyday one last, and images receive one of their two sprites.
 */
#include "restaurant/christmas/christmas_decor.h"

#include "engine/graphics/image.h"
#include "restaurant/state/christmas_event_config.h"

namespace plume {

void ChristmasDecor::SetActiveDecor() const {
    for (const Ref<Node>& festive : listDecorNoel) festive->SetActive(IsChristmas());
    for (const Ref<Node>& everyday : listDefaul) everyday->SetActive(!IsChristmas());
}

void ChangeSpriteNoel::SetImage(bool isChristmas) const {
    imageChange->SetSprite(isChristmas ? spriteNoel : spriteDefault);
}

void ChristmasDecorImage::OnCreate() {
    for (const ChangeSpriteNoel& change : changeSpriteNoels) change.SetImage(IsChristmas());
}

}  // namespace plume
