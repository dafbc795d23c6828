/*
 * Checks that the save can be reached, then adds the state managers to the persistent root and
 * wakes them together. The check can throw, and it comes first so that a failed start leaves no
 * manager behind. AddManagers builds on the result, since it hangs nodes under the one from Ads().
 */
#include <algorithm>
#include <stdexcept>

#include "app/game.h"
#include "bridges/ads_controller.h"
#include "bridges/api_controller.h"
#include "bridges/firebase_service_controller.h"
#include "bridges/zuno_controller.h"
#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "foundation/data/data_controller.h"
#include "foundation/data/resource_helper.h"
#include "foundation/data/save_file.h"
#include "foundation/messaging/message_manager.h"
#include "foundation/time/global_timer.h"
#include "game_services/core/zuno_core.h"
#include "restaurant/state/christmas_event_config.h"
#include "restaurant/state/daily_missions_controller.h"
#include "restaurant/state/daily_tasks_manager.h"
#include "restaurant/state/decoration_data_controller.h"

namespace plume {
namespace {

constexpr size_t kSaveKeyLength = 9;

/// What the game cannot go on without. It stops, saying why, before the managers have changed anything.
void ExpectAWayToTheSave() {
    const std::string key = settings::Text("saveKey");
    // Explicit ranges keep the test to ASCII whatever the locale. "abcdEFGHi" passes, while
    // "abcd1FGHi" fails on the digit and "abcd" on its length. The length test also turns away an
    // empty setting, for which all_of alone would be true.
    const bool isKey = key.size() == kSaveKeyLength && std::ranges::all_of(key, [](char letter) {
                           return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
                       });
    // The 9 in this message is written by hand and must follow kSaveKeyLength.
    if (!isKey) throw std::runtime_error("the setting saveKey must be a text of 9 ASCII letters");
    save_file::ExpectReadable(files::InData(save_file::kName));
    save_file::ExpectReadable(files::InData(save_file::kBackUpName));
    const std::string deviceId = files::InData(device::kIdFileName);
    // An unreadable id file stops the game only if the setting deviceId is empty; a device id
    // given in the settings makes up for it.
    if (const auto why = files::WhyUnreadable(deviceId); why && settings::Text("deviceId").empty())
        throw std::runtime_error("cannot read the device id " + deviceId + ": " + *why);
}

}  // namespace

void AddStateManagers() {
    ExpectAWayToTheSave();
    Node& managers = scenes::Persistent();
    managers.AddChild("MessageManager").Add<MessageManager>();
    managers.AddChild("GlobalTimer").Add<GlobalTimer>();
    managers.AddChild("FirebaseServiceController").Add<FirebaseServiceController>();
    // The core is not a node of this tree, so it gets its own call, placed before ZunoController
    // is added.
    zuno::ZunoCore::Create();
    managers.AddChild("ZunoController").Add<ZunoController>();
    managers.AddChild("APIController").Add<APIController>();
    managers.AddChild("PlayerClassifyController").Add<PlayerClassifyController>();
    managers.AddChild("AdsController").Add<AdsController>();
    managers.AddChild("DailyTasksManager").Add<DailyTasksManager>();
    managers.AddChild("DailyMissionsController").Add<DailyMissionsController>();
    managers.AddChild("DecorationDataController").Add<DecorationDataController>();
    managers.AddChild("DataController").Add<DataController>();
    managers.AddChild("ResourceHelper").Add<ResourceHelper>();
    managers.AddChild("ChristmasEventConfig").Add<ChristmasEventConfig>();
    // This wakes from the persistent root itself, after the last manager is added, so each can
    // find the others.
    Wake(managers);
}

}  // namespace plume
