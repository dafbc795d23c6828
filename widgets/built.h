#pragma once

#include "engine/core/node.h"

namespace plume::ui {

/// A widget that was just added. It can be placed in a chain, and then stands for its component or for its node:
/// `panel.title = ui::AddLabel(body, "Hello").At(0, 200).Sized(600, 80);`
template <class T>
class Built {
public:
    explicit Built(T& component) : component_(&component) {}

    Built At(float x, float y) const { return At({x, y}); }
    Built At(Vec2 place) const { return Changed(node().At(place)); }
    /// A widget that filled its parent stops doing so.
    Built Sized(float width, float height) const {
        if (node().anchorMax - node().anchorMin == Uniform(1)) node().Anchor(anchor::kCentre);
        return Changed(node().Sized(width, height));
    }
    Built Sized(float side) const { return Sized(side, side); }
    Built Scaled(float factor) const { return Changed(node().Scaled(factor)); }
    Built Anchor(Vec2 point) const { return Changed(node().Anchor(point)); }
    Built Pivot(Vec2 point) const { return Changed(node().Pivot(point)); }
    Built Stretch(Insets margins = {}) const { return Changed(node().Stretch(margins)); }
    Built StretchAcross(Vec2 edge, float height) const { return Changed(node().StretchAcross(edge, height)); }
    Built Hidden() const { return Changed(node().SetActive(false)); }
    Built Named(std::string name) const {
        node().name = std::move(name);
        return *this;
    }
    /// For images and labels.
    Built Tinted(Color color) const {
        component_->tint = color;
        return *this;
    }
    /// For buttons: calls an operation of `owner`, or a function for as long as `owner` lives.
    template <class Owner, class Operation>
    Built OnClick(Owner& owner, Operation operation) const {
        if constexpr (std::is_member_function_pointer_v<Operation>) {
            component_->onClick.Connect(owner, [&owner, operation] { (owner.*operation)(); });
        } else {
            component_->onClick.Connect(owner, std::move(operation));
        }
        return *this;
    }

    Node& node() const { return component_->node(); }
    T* operator->() const { return component_; }
    T& operator*() const { return *component_; }
    // NOLINTBEGIN(google-explicit-constructor): standing for these is what it is for
    operator Node&() const { return node(); }
    operator Ref<Node>() const { return node(); }
    template <class Base>
    requires std::is_base_of_v<Base, T>
    operator Ref<Base>() const { return component_; }
    // NOLINTEND(google-explicit-constructor)

private:
    Built Changed(const Node& /*node*/) const { return *this; }

    T* component_;
};

}  // namespace plume::ui
