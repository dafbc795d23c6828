#pragma once

#include "engine/controls/layout.h"
#include "engine/core/signal.h"
#include "engine/input/pointer.h"

namespace plume {

/// A window onto a longer `Content()`, which the finger drags and flings. It stretches past its ends and springs back.
class ScrollView : public Component, public IDragHandler {
public:
    explicit ScrollView(Axis axis) : axis_(axis) {}

    Signal<> onBeginDrag;
    Signal<> onEndDrag;

    /// Spans the window across the axis; its length is for a layout, or the caller, to set.
    Node& Content() const { return *content_; }
    /// How far the content is scrolled from its start.
    float Offset() const { return Dot(content_->position, Forward()); }
    float MaxOffset() const;
    /// Glides there, or jumps.
    void ScrollTo(float offset, bool glides = true);
    /// Scrolls just far enough to show a node of the content.
    void Reveal(const Node& inner, bool glides = true);

    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

private:
    void OnAttach() override;
    void OnDisable() override { velocity_ = 0; }
    void OnUpdate() override;

    /// The way the content moves as the offset grows.
    Vec2 Forward() const { return axis_ == Axis::Horizontal ? Vec2{-1, 0} : Vec2{0, 1}; }
    void SetOffset(float offset);
    float Clamped(float offset) const;

    Axis axis_;
    Ref<Node> content_;
    std::optional<float> glideTarget_;
    bool isDragged_ = false;
    float grabbedOffset_ = 0;
    Vec2 grabbedPoint_;
    float lastOffset_ = 0;
    float velocity_ = 0;
};

}  // namespace plume
