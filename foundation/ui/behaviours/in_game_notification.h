#pragma once

#include <vector>

#include "engine/core/node.h"

namespace plume {

class Animator;
class Label;
class Text;

/// The toast: a line of text that shows for a few seconds.
class InGameNotification : public Component {
public:
    Ref<Animator> ani;
    Ref<Label> txtNotification;

    /// A toast that is showing takes the new text but still hides when it was going to.
    void OnShow(const Text& text);
    void OnHide();
    void Disable() const { node().SetActive(false); }

private:
    bool isClosing = false;
    std::vector<RoutineHandle> hiding_;
    RoutineHandle disabling_;
};

/// A hidden toast in the middle of `parent`.
InGameNotification& AddInGameNotification(Node& parent);

}  // namespace plume
