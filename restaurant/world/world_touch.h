#pragma once

#include "engine/core/node.h"
#include "engine/input/pointer.h"

namespace plume {

class CameraFurnitureFocus;
class CharacterAI;
class DecorationItem;

/// Tells apart what a finger does on the world: a tap sends the chef there, a hold picks a piece of furniture, and a
/// drag moves the view, which glides on when it is let go.
class WorldTouch : public Component, public IPressHandler, public IClickHandler, public IDragHandler {
public:
    Ref<CameraFurnitureFocus> focus;
    Ref<CharacterAI> character;

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& /*pointer*/) override { LetGoOfFurniture(); }
    void OnPointerClick(const Pointer& pointer) override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

private:
    void OnAttach() override { node().catchesTouch = true; }
    void OnUpdate() override;
    void Pull(Vec2 canvasDistance);
    void LetGoOfFurniture();

    Ref<DecorationItem> held_;
    double pressedAt_ = 0;
    bool isDragging_ = false;
    /// In the world: how far the view has moved in this frame, and how fast of late.
    Vec2 pulled_;
    Vec2 velocity_;
};

}  // namespace plume
