/*
 * Builds targets as closures that look their node up afresh on each call, so a script can name a
 * button before its screen exists. Lookups nest: CloseButton asks a Named, which searches the
 * scene, and a null at one level passes outward as null.
 */
#include "tutorials/scripts/targets.h"

#include "widgets/popup.h"

namespace plume::target {
namespace {

// Depth first: a match deep inside the first child wins over a later sibling. A switched-off or
// doomed node hides its whole branch.
Node* FindShown(const Node& top, const std::string& name) {
    for (const auto& child : top.StoredChildren()) {
        if (!child->IsActive() || child->IsDoomed()) continue;
        if (child->name == name) return child.get();
        if (Node* found = FindShown(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

Target Named(std::string name) {
    return Named(std::move(name), [] { return &scenes::Active(); });
}

Target Named(std::string name, Target inside) {
    return [name = std::move(name), inside = std::move(inside)] {
        const Node* top = inside();
        return top != nullptr ? FindShown(*top, name) : nullptr;
    };
}

Target CloseButton(std::string popup) {
    return [root = Named(std::move(popup))]() -> Node* {
        const Node* found = root();
        const ui::Popup* frame = found != nullptr ? found->Get<ui::Popup>() : nullptr;
        return frame != nullptr && frame->closeButton ? &frame->closeButton->node() : nullptr;
    };
}

Target Either(Target first, Target second) {
    return [first = std::move(first), second = std::move(second)] {
        Node* found = first();
        return found != nullptr && found->IsActiveInScene() ? found : second();
    };
}

}  // namespace plume::target
