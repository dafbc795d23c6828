/*
 * Keeps the scene tree: who owns whom, what is active, what is about to go, and where each node
 * lies. A node owns its children and points back at its parent, and moves update both sides.
 * Destroying only marks the node and tells the stage, so the node stays stored for a while and
 * lookups such as `Find` skip it. A change that alters whether a node is active in the scene runs
 * `Wake` or `Sleep` over its subtree. Positions are worked out from the chain of parents on every
 * call.
 */
#include "engine/core/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/scheduler.h"
#include "engine/core/stage.h"

namespace plume {

Node::Node(std::string nodeName) : name(std::move(nodeName)) {}

Node::~Node() {
    // The base destructor does this too, but only after the children and components are gone.
    // Doing it here makes every `Ref` to the node read empty while they are being destroyed.
    EndLifetime();
}

Node& Node::AddChild(std::string childName) {
    Node& child = *children_.emplace_back(std::make_unique<Node>(std::move(childName)));
    child.parent_ = this;
    return child;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> living;
    for (const auto& child : children_) {
        if (!child->isDoomed_) living.push_back(child.get());
    }
    return living;
}

int Node::ChildCount() const {
    return static_cast<int>(std::ranges::count_if(children_, [](const auto& child) { return !child->isDoomed_; }));
}

Node* Node::Find(std::string_view wanted) const {
    for (const auto& child : children_) {
        if (child->isDoomed_) continue;
        if (child->name == wanted) return child.get();
        if (Node* found = child->Find(wanted)) return found;
    }
    return nullptr;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (parent_ != nullptr && parent_->IsInside(ancestor));
}

void Node::SetParent(Node& parent) {
    // Tested before anything moves: a node stored below itself would own its own owner, cut off
    // from the root.
    if (parent.IsInside(*this)) throw std::logic_error("a node cannot be moved into itself: " + name);
    const bool wasActive = IsActiveInScene();
    std::unique_ptr<Node> self = Detach();
    parent_ = &parent;
    parent.children_.push_back(std::move(self));
    // An active node moved from an active parent to one that is switched off goes from true to
    // false and sleeps; between two active parents nothing runs.
    if (wasActive != IsActiveInScene()) wasActive ? Sleep() : Wake();
}

void Node::SetParentInPlace(Node& parent) {
    // Read before the move, while the old parents still count. Only `position` is adjusted
    // afterwards, so scale and rotation combine with those of the new parent.
    const Vec2 place = CanvasPosition();
    SetParent(parent);
    SetCanvasPosition(place);
}

// Needs a parent. `parent_` still names the old one afterwards, which `SetSiblingIndex` relies on,
// and the caller must store the result or the node is destroyed.
std::unique_ptr<Node> Node::Detach() {
    const auto slot = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*slot);
    parent_->children_.erase(slot);
    return self;
}

int Node::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    std::unique_ptr<Node> self = Detach();
    auto& siblings = parent_->children_;
    // The index counts the list without this node: in A, B, C, moving A to 1 gives B, A, C.
    // `BringToFront` passes 3 there, which is clamped to 2.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
}

void Node::BringToFront() {
    SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Node& Node::SetActive(bool active) {
    if (active == isActive_) return *this;
    isActive_ = active;
    // Under an inactive parent only the flag changes; the components wake when the parents do.
    if (parent_ == nullptr || parent_->IsActiveInScene()) active ? Wake() : Sleep();
    return *this;
}

bool Node::IsActiveInScene() const {
    return isActive_ && (parent_ == nullptr || parent_->IsActiveInScene());
}

void Node::Destroy() {
    if (!std::exchange(isDoomed_, true)) TheStage().Doom(*this);
}

void Node::DestroyAfter(Wait wait) {
    CallAfter(*this, wait, [this] { Destroy(); });
}

void Node::DestroyChildren() {
    for (const auto& child : children_) child->Destroy();
}

void Node::Adopt(Component* component) {
    components_.emplace_back(component);
    // Set before `OnAttach`, so that the component can already reach its node there.
    component->node_ = this;
    TheStage().WakeSoon(*component);
    component->OnAttach();
}

// The cast yields a `T*` as `void*`, and the caller turns it back into the same `T*`. Casting from
// `Component*` instead could give a wrong address when `T` is an interface.
void* Node::FindOwn(Cast cast) const {
    for (const auto& component : components_) {
        if (void* found = cast(component.get())) return found;
    }
    return nullptr;
}

void* Node::FindBelow(Cast cast, Search search, std::vector<void*>* all) const {
    for (const auto& component : components_) {
        void* found = cast(component.get());
        if (found == nullptr) continue;
        if (all == nullptr) return found;
        all->push_back(found);
    }
    for (const auto& child : children_) {
        if (child->isDoomed_ || (search == Search::ActiveOnly && !child->isActive_)) continue;
        // When collecting, the call below returns null even after matches, so the loop visits
        // every child; otherwise the first match ends the search.
        if (void* found = child->FindBelow(cast, search, all)) return found;
    }
    return nullptr;
}

void Node::CollectComponents(Search search, std::vector<Component*>& found) const {
    for (const auto& component : components_) found.push_back(component.get());
    for (const auto& child : children_) {
        if (search == Search::All || child->isActive_) child->CollectComponents(search, found);
    }
}

void Node::Wake() {
    const Stage::ComponentList components(*this, Search::ActiveOnly);
    // While a template is being built, its components wait for the rest of it.
    if (!TheStage().IsBuilding()) {
        for (Component* component : components) component->Create();
    }
    // A second loop, so that outside a build every component listed has been through `Create`
    // before the first one is synced.
    for (Component* component : components) component->SyncRunning();
}

void Node::Sleep() {
    const Stage::ComponentList components(*this, Search::ActiveOnly);
    for (Component* component : components) component->StopAllRoutines();
    for (Component* component : components) component->SyncRunning();
}

Node& Node::At(Vec2 place) {
    position = place;
    return *this;
}

Node& Node::Sized(Vec2 extent) {
    size = extent;
    return *this;
}

Node& Node::Scaled(float factor) {
    scale = Uniform(factor);
    return *this;
}

Node& Node::Anchor(Vec2 point) {
    anchorMin = anchorMax = point;
    return *this;
}

Node& Node::Pivot(Vec2 point) {
    pivot = point;
    return *this;
}

Node& Node::Stretch(Insets margins) {
    anchorMin = anchor::kBottomLeft;
    anchorMax = anchor::kTopRight;
    size = {-margins.left - margins.right, -margins.top - margins.bottom};
    // With margins of 10 left and 30 right in a parent 400 wide, `size.x` is -40 and the node 360
    // wide; a pivot of 0.5 gives `position.x` = 10 - 20 = -10. The pivot is read here, so set it
    // before stretching.
    position = Vec2{margins.left, margins.bottom} + size * pivot;
    return *this;
}

Node& Node::StretchAcross(Vec2 edge, float height) {
    anchorMin = {0, edge.y};
    anchorMax = {1, edge.y};
    // With the pivot on the same edge, the strip grows inwards: at the top, y = 1, it hangs down
    // from the edge.
    pivot = {0.5f, edge.y};
    size = {0, height};
    return *this;
}

Rect Node::LocalRect() const {
    // With equal anchors the parent's size is multiplied by zero, so the walk up the tree can stop
    // here.
    const bool stretches = parent_ != nullptr && anchorMin != anchorMax;
    return RectIn(stretches ? parent_->LocalRect() : Rect{});
}

Affine Node::ToCanvas() const {
    // The root is the canvas itself: its own position, scale and rotation are not applied.
    return parent_ != nullptr ? parent_->ToCanvas() * TransformIn(parent_->LocalRect()) : Affine{};
}

void Node::SetCanvasPosition(Vec2 canvasPoint) {
    position = parent_->ToLocal(canvasPoint) - AnchorIn(parent_->LocalRect());
}

}  // namespace plume
