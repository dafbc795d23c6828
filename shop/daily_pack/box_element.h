#pragma once

#include "engine/animation/animator.h"
#include "engine/controls/button.h"

namespace plume {

/// What the cells of one daily pack strip share.
struct Context {
    int SelectedIndex = -1;
    /// When set, it is told the index of a cell that is tapped.
    std::function<void(int)> OnCellClicked;
};

/// One pack's cell in the daily pack strip.
class BoxElement : public Component {
public:
    static constexpr const char* kScrollState = "scroll";

    Ref<Animator> animator;
    Ref<Button> button;
    int Index = -1;
    std::shared_ptr<plume::Context> Context;
    /// From 0 at the strip's left end to 1 at its right.
    float currentPosition = 0;

    void SetupContext(std::shared_ptr<plume::Context> context) { Context = std::move(context); }
    bool IsVisible() const { return node().IsActive(); }
    void SetVisible(bool visible) const { node().SetActive(visible); }
    /// Holds the look that the cell has at that place of a scrolling strip.
    void UpdatePosition(float position);

private:
    void OnStart() override;
};

}  // namespace plume
