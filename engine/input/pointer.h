#pragma once

#include "engine/core/node.h"

namespace plume {

/// The finger that works the interface: the first one down. A touch goes to the topmost node that `catchesTouch`, and
/// from there up to the nearest enabled component that implements the handler in question.
///
/// While the finger moves: exit, enter, then drag. When it lifts: up, then click or else drop, then end of drag.
struct Pointer {
    /// In canvas coordinates.
    Vec2 position;
    Vec2 pressPosition;
    /// Since the last event.
    Vec2 delta;
    /// The node of the handler that is being dragged, if any.
    Ref<Node> dragged;
    /// The touch was cut short, by a loss of focus for one: the player did not let go.
    bool isCancelled = false;
};

class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const Pointer& pointer) = 0;
    /// Also when the press turns into another node's drag, or is cut short.
    virtual void OnPointerUp(const Pointer& pointer) = 0;
};

class IClickHandler {
public:
    virtual ~IClickHandler() = default;
    /// The finger lifted over the handler it went down on, and nothing was dragged.
    virtual void OnPointerClick(const Pointer& pointer) = 0;
};

class IHoverHandler {
public:
    virtual ~IHoverHandler() = default;
    virtual void OnPointerEnter(const Pointer& pointer) = 0;
    virtual void OnPointerExit(const Pointer& pointer) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const Pointer& pointer) = 0;
    virtual void OnDrag(const Pointer& pointer) = 0;
    /// Always comes, even when the app loses the focus or the handler was switched off meanwhile.
    virtual void OnEndDrag(const Pointer& pointer) = 0;
};

class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(const Pointer& pointer) = 0;
};

}  // namespace plume
