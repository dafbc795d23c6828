#pragma once

#include "game_services/core/zuno_core_base.h"

namespace plume::zuno {

/// The core object as our games use it: MessagePack on the wire, one at a time, alive across scenes.
class ZunoCore final : public ZunoCoreBase {
public:
    /// Creates the object from the settings under "zuno". When there is one already, the first stays.
    static ZunoCore& Create();
    /// When nobody has created it, an error in the log and a placeholder that never logs in.
    static ZunoCore& Instance();

    using ZunoCoreBase::GetLoginInfo;

private:
    LoginInfo GetLoginInfo(const std::string& applicationId) const override;
    void OnCreate() override;

    bool isDecoy_ = false;
};

}  // namespace plume::zuno
