/*
 * Counts the current level's done tasks afresh on enabling and on each data change, so no running
 * total is kept.
 */
#include "restaurant/screen/decoration_btn.h"

#include <algorithm>

#include "engine/text/label.h"
#include "foundation/data/data_controller.h"
#include "foundation/messaging/message_manager.h"

namespace plume {

void DecorationBtn::OnCreate() {
    Bus().AddSubcriber(LarkMessageType::OnDataChange, *this);
}

void DecorationBtn::Refresh() const {
    const PlayerLevelData* level = Data().GetPlayerLevelData(Data().Level());
    if (level == nullptr) return log::Error("{} cannot count: level {} has no row", node().name, Data().Level());
    const auto done = std::ranges::count_if(level->TaskRequire, [](auto& task) { return Data().IsDoneTask(task); });
    // With three required tasks of which two are done, the label reads "2 / 3"; an empty list
    // gives "0 / 0".
    tmp->SetText(fmt::format("{} / {}", done, level->TaskRequire.size()));
}

}  // namespace plume
