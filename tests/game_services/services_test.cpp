/*
 * Starts the library in an empty scene against the test's own server, and turns its asynchronous
 * answers into steps a test can wait for. Heard and LogIn rest on Settle, which rests on Await,
 * and Await steps the app on the test's own thread until a condition holds.
 */
#include "tests/game_services/services_test.h"

#include <chrono>
#include <thread>

#include "engine/core/shared.h"
#include "stand_ins/local_links.h"

namespace plume::zuno {
namespace {

void StartLibrary() {
    Provide<ILinks>(std::make_unique<LocalLinks>());
    scenes::Register("Empty", [](Node& /*scene*/) {});
    scenes::Load("Empty");
    ZunoCore::Create().logRuntime = true;
}

Lines Spell(const auto& records) {
    Lines lines;
    for (const EventItem& record : records) {
        std::string& line = lines.emplace_back(record.eventName);
        // The first two parameters are the stamps, so a record "step" with n = 4 is spelled "step
        // n=4".
        for (size_t i = 2; i < record.parameters.size(); ++i) {
            line += " " + record.parameters[i].name + "=" + record.parameters[i].value;
        }
    }
    return lines;
}

}  // namespace

ServicesTest::ServicesTest() : ServicesTest(&StartLibrary) {}

ServicesTest::ServicesTest(Action start) : AppTest(std::move(start)) {
    // The server is a member, built only after the AppTest base, so the launch that needs its
    // settings has to happen in this body.
    options.settingsPatch = server.SettingsPatch();
    Launch();
    Frames();
}

void ServicesTest::LogIn(const LoginReply& reply) {
    server.On(kLogin, reply.Encoded());
    Core().Init();
    Settle();
    ASSERT_TRUE(Core().IsLoggedIn());
}

void ServicesTest::Settle() {
    // An answer may be in and not yet delivered, or start work that takes a frame of its own.
    constexpr int kQuietFrames = 3;
    int quiet = 0;
    Await([&] {
        const ZunoCoreBase* core = ZunoCoreBase::GetInstance();
        // Any work in progress sets the count back to 0, so Settle ends only after four idle
        // checks in a row, with a frame between them.
        quiet = http::IsBusy() || (core != nullptr && core->IsSendingInBackground()) ? 0 : quiet + 1;
        return quiet > kQuietFrames;
    });
}

void ServicesTest::Await(const std::function<bool()>& condition) {
    // This limit runs on the machine's clock, since the test's own clock stands still during these
    // frames. Past it the test is marked as failed and Await returns, but the caller's code goes
    // on.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!condition()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        // Frames without length, so that what is on the test's clock does not depend on the machine's speed.
        GetApp().Step(0);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

Lines ServicesTest::Heard() {
    Settle();
    return std::exchange(heard_, {});
}

std::vector<Lines> ServicesTest::Batches() const {
    std::vector<Lines> batches;
    for (const Received& request : server.Requests(kBatch)) {
        batches.push_back(Spell(FromMessagePack<std::vector<EventItem>>(request.body).value()));
    }
    return batches;
}

Lines ServicesTest::Waiting(EventType type) {
    return Spell(Core().Events().Waiting(type));
}

}  // namespace plume::zuno
