/*
 * Builds the store and mail addresses and hands them to the links service to open.
 */
#include "foundation/ui/prompts/outside_links.h"

#include "bridges/player_classify_controller.h"
#include "engine/core/settings.h"
#include "engine/data/text.h"
#include "engine/platform/device.h"
#include "engine/services/links.h"
#include "engine/text/localization.h"
#include "foundation/data/data_controller.h"

namespace plume {

std::string StoreUrl() {
    return "market://details?id=" + device::PackageId();
}

void OpenStorePage() {
    Service<ILinks>().Open(StoreUrl());
}

void OpenSupportMail(std::string_view separator) {
    // The empty last entry makes the joined text end with a separator, which sets the version
    // apart from the "Type:" that follows.
    const std::string sender =
        Join({Data().GetGameData().userID, device::UniqueId(), device::Model(), device::AppVersion(), ""}, separator);
    // The sender and the body are encoded because a space or an "&" in them would break the
    // address or cut a field short.
    Service<ILinks>().Open(fmt::format(
        "mailto:{}?subject=Plume%20Vaskel%20Feedback_id_{}Type:{}&body={}", settings::Text("supportMail"),
        PercentEncode(sender), PlayerClass().GetPlayerType(), PercentEncode(Translate("setting_contactus_detail"))));
}

}  // namespace plume
