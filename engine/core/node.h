#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/placement.h"

namespace plume {

class Graphic;

/// Whether a search also looks at nodes that are switched off.
enum class Search { ActiveOnly, All };

/// A named rectangle in the scene's tree. It owns its children and its components.
class Node final : public Object, public Placement {
public:
    explicit Node(std::string nodeName);
    ~Node() override;

    std::string name;

    // The tree.

    Node& AddChild(std::string childName);
    Node* Parent() const { return parent_; }
    /// A copy, so that the tree may change during a loop over it. Children about to be destroyed are left out.
    std::vector<Node*> Children() const;
    /// The children as they are stored, for passes that change nothing.
    const std::vector<std::unique_ptr<Node>>& StoredChildren() const { return children_; }
    int ChildCount() const;
    /// The first node of that name below this one, depth first, active or not.
    Node* Find(std::string_view wanted) const;
    /// True also for the node itself.
    bool IsInside(const Node& ancestor) const;
    /// Moves the node to the end of another parent's children, keeping its own values.
    void SetParent(Node& parent);
    /// The same, keeping its place on the screen.
    void SetParentInPlace(Node& parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();

    // Life.

    /// Switching a node off disables every component below it and stops their routines.
    Node& SetActive(bool active);
    bool IsActive() const { return isActive_; }
    /// Active, and so is everything above it.
    bool IsActiveInScene() const;
    /// Destroys the node and everything below it at the end of the frame.
    void Destroy();
    void DestroyAfter(Wait wait);
    void DestroyChildren();
    bool IsDoomed() const { return isDoomed_; }
    /// It, or something above it, goes at the end of this frame.
    bool IsDoomedInScene() const { return isDoomed_ || (parent_ != nullptr && parent_->IsDoomedInScene()); }

    // Components. `T` may be a base class or an interface.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component);
        return *component;
    }
    template <class T>
    T* Get() const {
        return static_cast<T*>(FindOwn(&As<T>));
    }
    /// On this node or below it, depth first.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FindBelow(&As<T>, search, nullptr));
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<void*> found;
        FindBelow(&As<T>, search, &found);
        std::vector<T*> typed;
        for (void* component : found) typed.push_back(static_cast<T*>(component));
        return typed;
    }
    /// On this node or above it.
    template <class T>
    T* GetInParents() const {
        for (const Node* node = this; node != nullptr; node = node->parent_) {
            if (T* found = node->Get<T>()) return found;
        }
        return nullptr;
    }
    /// What the node draws, if anything. A node has one graphic at most.
    Ref<Graphic> graphic;

    // Placing it, in a chain: `node.Anchor(anchor::kTop).At(0, -80).Sized(300, 120)`.

    Node& At(float x, float y) { return At({x, y}); }
    Node& At(Vec2 place);
    Node& Sized(float width, float height) { return Sized({width, height}); }
    Node& Sized(Vec2 extent);
    Node& Scaled(float factor);
    /// Counts `position` from that point of the parent. The pivot stays as it is.
    Node& Anchor(Vec2 point);
    Node& Pivot(Vec2 point);
    /// Fills the parent, less the margins.
    Node& Stretch(Insets margins = {});
    /// A strip as wide as the parent and `height` high, against its top or bottom edge or across its middle.
    Node& StretchAcross(Vec2 edge, float height);

    // Geometry. Local points count from the node's pivot, canvas points from the centre of the screen.

    Rect LocalRect() const;
    Affine ToCanvas() const;
    Vec2 ToLocal(Vec2 canvasPoint) const { return ToCanvas().Inverse()(canvasPoint); }
    Rect CanvasRect() const { return ToCanvas().Bounds(LocalRect()); }
    Vec2 CanvasPosition() const { return ToCanvas().origin; }
    void SetCanvasPosition(Vec2 canvasPoint);

private:
    friend class Stage;
    using Cast = void* (*)(Component*);

    template <class T>
    static void* As(Component* component) {
        return dynamic_cast<T*>(component);
    }

    void Adopt(Component* component);
    void* FindOwn(Cast cast) const;
    /// The first match; with `all` given, collects every match there instead.
    void* FindBelow(Cast cast, Search search, std::vector<void*>* all) const;
    /// Every component of this node and of the nodes below it, parents first.
    void CollectComponents(Search search, std::vector<Component*>& found) const;
    void Wake();
    void Sleep();
    std::unique_ptr<Node> Detach();

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool isActive_ = true;
    bool isDoomed_ = false;
};

}  // namespace plume
