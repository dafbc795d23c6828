/*
 * Flattens the node tree into one list from back to front. The walk hands each node its parent's
 * `Placed`, from which it derives its own transform, clip, alpha and flags. Nodes that draw or
 * catch touches are collected in tree order and then sorted by rank. The list returned is the
 * walker's own storage, refilled by each call.
 */
#include "engine/graphics/draw_order.h"

#include <algorithm>
#include <tuple>

#include "engine/core/scenes.h"
#include "engine/core/screen.h"
#include "engine/core/shared.h"

namespace plume {
namespace {

/// Walks the tree. Its lists keep their storage, so a steady frame allocates nothing.
class Walker {
public:
    const std::vector<Placed>& Walk() {
        found_.clear();
        ranks_.clear();
        ordered_.clear();
        VisitChildren({.node = &scenes::Root(), .box = screen::Canvas(), .clip = screen::Canvas()}, 0);
        // Pairs compare by order, then by index, so nodes of equal order keep their tree order,
        // parents behind children.
        std::ranges::sort(ranks_);
        for (const auto& [order, index] : ranks_) ordered_.push_back(found_[index]);
        return ordered_;
    }

private:
    void Visit(Node& node, const Placed& parent, int order) {
        // Leaves out everything below the node too.
        if (!node.IsActive() || node.IsDoomed()) return;
        Placed placed{.node = &node,
                      .toCanvas = parent.toCanvas * node.TransformIn(parent.box),
                      .box = node.RectIn(parent.box),
                      .clip = parent.clip,
                      .alpha = parent.alpha * Clamp01(node.alpha),
                      .grey = parent.grey || node.grey,
                      .letsTouchesThrough = parent.letsTouchesThrough || node.letsTouchesThrough,
                      .interactable = parent.interactable && node.interactable};
        // Children inherit this order unless they set their own.
        order = node.sortingOrder.value_or(order);
        if (node.graphic || node.catchesTouch) {
            ranks_.emplace_back(order, found_.size());
            found_.push_back(placed);
        }
        // Narrowed after the node itself was stored, so it clips the children but not the node.
        if (node.clipsChildren) placed.clip = placed.clip.Intersection(placed.toCanvas.Bounds(placed.box));
        VisitChildren(placed, order);
    }

    void VisitChildren(const Placed& parent, int order) {
        const auto& children = parent.node->StoredChildren();
        const Vec2 axis = parent.node->childSortAxis;
        if (axis == Vec2{}) {
            for (const auto& child : children) Visit(*child, parent, order);
            return;
        }
        const size_t first = depths_.size();
        // Negated, so that the child farthest along the axis is drawn first: with axis (0, 1), y =
        // 5 sorts as -5, before y = 2.
        for (size_t i = 0; i < children.size(); ++i) depths_.emplace_back(-Dot(children[i]->position, axis), i);
        std::sort(depths_.begin() + static_cast<ptrdiff_t>(first), depths_.end());
        // Nested visits append to `depths_` and may move its storage, so entries are reached by
        // index from `first`, and each visit trims its own off.
        for (size_t i = 0; i < children.size(); ++i) Visit(*children[depths_[first + i].second], parent, order);
        depths_.resize(first);
    }

    std::vector<Placed> found_;
    std::vector<Placed> ordered_;
    std::vector<std::pair<int, size_t>> ranks_;
    std::vector<std::pair<float, size_t>> depths_;
};

}  // namespace

const std::vector<Placed>& DrawOrder() {
    return Shared<Walker>().Walk();
}

}  // namespace plume
