#pragma once

#include "engine/core/signal.h"
#include "engine/input/pointer.h"

namespace plume {

/// A value that follows the finger along its node's width.
class Slider : public Component, public IPressHandler, public IDragHandler {
public:
    float min = 0;
    float max = 1;
    bool wholeNumbers = false;
    Signal<float> onChanged;

    float Value() const { return value_; }
    /// How far along it stands, from 0 to 1.
    float Share() const { return max > min ? Clamp01((value_ - min) / (max - min)) : 0; }
    void SetValue(float value);

    void OnPointerDown(const Pointer& pointer) override { OnDrag(pointer); }
    void OnPointerUp(const Pointer& /*pointer*/) override {}
    void OnBeginDrag(const Pointer& /*pointer*/) override {}
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& /*pointer*/) override {}

private:
    void OnAttach() override { node().catchesTouch = true; }

    float value_ = 0;
};

}  // namespace plume
