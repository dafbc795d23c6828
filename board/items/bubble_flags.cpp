/*
 * Allows a special item's bubble again; ids other than the two compared here change nothing.
 */
#include "board/items/bubble_flags.h"

#include "foundation/data/item_id.h"

namespace plume {

void BubbleFlags::Release(std::string_view itemId) {
    if (itemId == item_id::kTimeSkip) canAddBubble209_4_1 = true;
    if (itemId == item_id::kLuckyGift) canAddBubbleLuckyGift = true;
}

}  // namespace plume
