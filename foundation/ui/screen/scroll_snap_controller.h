#pragma once

#include <string_view>
#include <vector>

#include "engine/core/node.h"

namespace plume {

/// Lets a horizontal list glide to one of its elements.
class ScrollSnapController : public Component {
public:
    /// What moves, the parent of the elements, and what their distances are measured from.
    Ref<Node> panel;
    Ref<Node> content;
    Ref<Node> center;
    /// How far each element is from `center` on the canvas.
    std::vector<float> distance;
    bool dragging = false;
    /// Set while it glides.
    bool ForceToMove = false;

    /// Glides to the first element of that name or, when there is none, to the last one asked for.
    void MoveToObject(std::string_view objName);
    /// A drag stops the glide.
    void StarDrag();
    void EndDrag() { dragging = false; }
    /// Measures the elements again.
    void ReDstance();

private:
    void OnStart() override { ReDstance(); }
    void OnUpdate() override;

    std::vector<Ref<Node>> gOs;
    /// How far to the left the panel goes for each element.
    std::vector<int> goDistance;
    size_t minGoNum = 0;
};

}  // namespace plume
