#pragma once

#include "engine/core/node.h"

namespace plume {

class Label;
class Text;

/// A pop-up that shows one text.
class MessagePanel : public Component {
public:
    Ref<Label> messageText;

    /// Opens one at the top of the active scene.
    static MessagePanel& Spawn(const Text& message);
    void OnClickClose() const;
};

Node& BuildMessagePanel(Node& parent);

}  // namespace plume
