#pragma once

#include <cstdint>
#include <optional>

#include "tests/support/loopback_server.h"

namespace plume {

/// What a login of the game-services library is answered with.
struct LoginReply {
    /// As MessagePack.
    Answer Encoded() const;

    std::string token = "services-token";
    /// In 100-nanosecond ticks since the year 1; by default, this machine's time.
    std::optional<int64_t> utcTime;
    int logBatchSize = 10;
    int delayTimeSendScore = 0;
    int delaySendTimePlay = 0;
    bool isTest = false;
    bool isNew = true;
    bool allowTracking = true;
};

/// Stands in for all of the game's servers, with a plausible answer at every endpoint. `On` replaces any of them.
///
///     GameServer server;
///     options.settingsPatch = server.SettingsPatch();
class GameServer : public LoopbackServer {
public:
    static constexpr const char* kServicesLogin = "/api/auth/sdk/login";
    static constexpr const char* kEventBatch = "/api/analytic/log/event/batch";
    static constexpr const char* kBackEndToken = "back-end-token";
    /// Each kind of ad has one creative, at this path followed by "creative_<kind>.png" or ".mp4".
    static constexpr const char* kCreatives = "/creatives/";

    /// Accepts the gift code "WELCOME".
    GameServer();

    /// Points every address in the settings here.
    std::string SettingsPatch() const;
    /// `gift` is the text that the game gets for that code.
    void AddGiftCode(const std::string& code, const std::string& gift);
};

}  // namespace plume
