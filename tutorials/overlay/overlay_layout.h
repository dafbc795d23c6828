#pragma once

#include <string>
#include <string_view>

#include "tutorials/overlay/target_frame.h"

namespace plume {

class BtnSkipController;
class DragHand;
class Tutorial;
class VertexRevealAnimation;

/// A tutorial without steps: its shade, its machine and its two presenters.
Tutorial& AddTutorial(Node& parent, std::string_view id);

// The pieces of a step.

TargetFrame& AddFrame(Node& step, Target target);
/// A frame with a hand and a tap area.
TargetFrame& AddPointer(Node& step, Target target);
DragHand& AddDragHand(Node& step);
/// All over the parent.
TutorialTapArea& AddTapArea(Node& parent);
/// Fills the screen, and returns the text under the picture.
VertexRevealAnimation& AddStoryPage(Node& step, std::string_view picture, const std::string& key);
BtnSkipController& AddSkipButton(Node& step);

}  // namespace plume
