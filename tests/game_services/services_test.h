#pragma once

#include <gmock/gmock.h>

#include "game_services/core/zuno_core.h"
#include "tests/support/app_test.h"
#include "tests/support/game_server.h"

namespace plume::zuno {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using Lines = std::vector<std::string>;

/// The library by itself, with a server of its own. It is running, and not logged in yet.
class ServicesTest : public AppTest {
protected:
    static constexpr const char* kLogin = GameServer::kServicesLogin;
    static constexpr const char* kBatch = GameServer::kEventBatch;
    /// When the test's clock starts.
    static constexpr int64_t kStartTicks = 639'087'300'000'000'000;

    ServicesTest();
    explicit ServicesTest(Action start);

    static ZunoCore& Core() { return ZunoCore::Instance(); }
    static Node& Scene() { return scenes::Active(); }

    void LogIn(const LoginReply& reply = {});
    /// Runs frames until nothing is on its way any more.
    void Settle();
    /// Runs frames, at the pace of a real server, until the condition holds.
    void Await(const std::function<bool()>& condition);

    /// Callbacks that note what they hear; `Heard` settles, and hands over the notes.
    auto Note(std::string what) {
        return [this, what](const auto&... values) { heard_.push_back((what + ... + (" " + Describe(values)))); };
    }
    Lines Heard();

    /// Each record of every batch so far, as "name key=value …", without the two stamps.
    std::vector<Lines> Batches() const;
    /// The same for the records that wait in a queue.
    static Lines Waiting(EventType type);

    GameServer server;
    Object owner;

private:
    static std::string Describe(const std::string& text) { return text; }
    static std::string Describe(DateTime time) { return time.ToString(); }
    static std::string Describe(const auto& value) { return ToJson(value); }

    Lines heard_;
};

}  // namespace plume::zuno
