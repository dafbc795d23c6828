#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/graphic.h"

namespace plume {

struct ItemDataBase;

/// A merge whose result has this level or more throws off a coin.
inline constexpr int kBonusCoinLevel = 7;

/// Whether a merge into `merged` throws off a coin: one of a high enough level that is no coin itself.
bool ThrowsOffACoin(const ItemDataBase& merged);

/// The ids of the items that the board can bring next, from what lies on it and waits for it: what its producers and
/// chests drop, side drops and what an emptied producer becomes included; what its items merge into, and the coin and
/// bubbles that a merge may throw off; the coin that a bubble bursts into; what its appliances cook; and the items in
/// the reward queue. An id may come more than once.
std::vector<std::string> ItemsThatMayComeNext();

/// Draws nothing, but keeps the pages of the pictures of `ItemsThatMayComeNext` on the card as if they were drawn, so
/// that a page that nothing on the board has drawn for a while is not decoded in the frame that shows a new item from
/// it. It gathers them anew only when the board, the queue or the scripted drops change, and otherwise only asks for
/// the few pages that it found.
class NextItemPages : public Graphic {
public:
    void Draw(Painter& painter) override;

private:
    bool IsUpToDate() const;
    void Gather();

    /// What the items last gathered followed from.
    std::vector<uintptr_t> marks_;
    /// One sprite of each page.
    std::vector<const Sprite*> pages_;
};

}  // namespace plume
