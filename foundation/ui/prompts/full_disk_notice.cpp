#include "foundation/ui/prompts/full_disk_notice.h"

#include "engine/core/scenes.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "foundation/data/data_controller.h"
#include "foundation/ui/behaviours/message_panel.h"

namespace plume {

void FullDiskNotice::OnCreate() {
    Data().savingFailed.Connect(*this, &Tell);
    // A save that failed before this woke, such as that of a new game, has not been told yet.
    if (Data().IsSavingFailing()) Tell();
}

/// Above the scenes, so that a change of scene does not take it away unread.
void FullDiskNotice::Tell() {
    auto& panel = *Template("MessagePanel", BuildMessagePanel).Instantiate(scenes::Persistent()).Get<MessagePanel>();
    panel.messageText->SetText(Localized(std::string(kText)));
}

}  // namespace plume
