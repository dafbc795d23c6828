/*
 * Builds a pop-up with one label and a close button, and opens it with a given text.
 */
#include "foundation/ui/behaviours/message_panel.h"

#include "engine/core/scenes.h"
#include "widgets/popup.h"

namespace plume {

MessagePanel& MessagePanel::Spawn(const Text& message) {
    MessagePanel& panel = *Template("MessagePanel", BuildMessagePanel).Instantiate().Get<MessagePanel>();
    panel.messageText->SetText(message);
    return panel;
}

void MessagePanel::OnClickClose() const {
    // Relies on `BuildMessagePanel` having put the panel on the pop-up's own node.
    node().Get<ui::Popup>()->Close();
}

Node& BuildMessagePanel(Node& parent) {
    ui::Popup& popup = ui::AddPopup(parent, "MessagePanel", {.size = {860, 480}});
    auto& panel = popup.node().Add<MessagePanel>();
    panel.messageText = ui::AddLabel(*popup.frame, "", ui::kBody.Size(48)).Stretch(Insets::All(90));
    ui::Built(*popup.closeButton).OnClick(panel, &MessagePanel::OnClickClose);
    // `Spawn` looks for the `MessagePanel` on the node returned here, so it must be the one that
    // carries the component.
    return popup.node();
}

}  // namespace plume
