/*
 * Keeps one ZunoCore in a shared slot. Create and Instance both add a node under the persistent
 * root and wake it, and OnCreate settles who holds the slot. The first real core stays, while a
 * placeholder gives way to a real one.
 */
#include "game_services/core/zuno_core.h"

#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "engine/core/shared.h"

namespace plume::zuno {

ZunoCore& ZunoCore::Create() {
    auto& core = scenes::Persistent().AddChild("ZunoObject").Add<ZunoCore>();
    core.appId = settings::Text("zuno.appId");
    core.loginRetry = static_cast<int>(settings::Number("zuno.loginRetry"));
    core.requestTimeOut = static_cast<int>(settings::Number("zuno.requestTimeOut"));
    core.logRuntime = settings::Flag("zuno.logRuntime");
    Wake(core.node());
    return core;
}

ZunoCore& ZunoCore::Instance() {
    if (const auto& instance = Shared<Ref<ZunoCore>>()) return *instance;
    log::Error("Zuno is NOT set up!!! Please drag ZunoObject to the scene and fill in appId");
    auto& decoy = scenes::Persistent().AddChild("Zuno Decoy").Add<ZunoCore>();
    decoy.isDecoy_ = true;
    // Stored before waking, so OnCreate finds itself in the slot and skips the check for a second
    // core.
    Shared<Ref<ZunoCore>>() = decoy;
    Wake(decoy.node());
    return decoy;
}

LoginInfo ZunoCore::GetLoginInfo(const std::string& applicationId) const {
    return {applicationId, LoginInfo::kAndroid};
}

void ZunoCore::OnCreate() {
    Ref<ZunoCore>& instance = Shared<Ref<ZunoCore>>();
    if (instance && instance != this) {
        const bool takesOver = instance->isDecoy_;
        (takesOver ? instance->node() : node()).SetActive(false).Destroy();
        if (!takesOver) return;
    }
    instance = this;
    if (node().Parent() != &scenes::Persistent()) node().SetParent(scenes::Persistent());
    SetRequestContentType(RequestContentType::MessagePack);
    // Reached only by the core that keeps the slot, so a rejected one never becomes the base's
    // instance.
    ZunoCoreBase::OnCreate();
}

}  // namespace plume::zuno
