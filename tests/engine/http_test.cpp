/*
 * Sends requests to a server on this machine and checks what comes back: whole answers, refusals,
 * timeouts and cancelled waits. An answer to http::Send reaches its callback while the app steps,
 * never inside the call, so the tests run frames until it is there. The last two tests wait on a
 * second thread instead, one through the handle that Send returns and one through a blocking
 * client.
 */
#include "engine/net/http.h"

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/clock.h"
#include "tests/support/app_test.h"
#include "tests/support/loopback_server.h"

namespace plume {
namespace {

struct Http : EngineTest {
    // Takes a path and puts the server's address before it. It runs frames until the callback has
    // stored the answer; if none comes in time, value() throws and the test fails.
    http::Response Ask(http::Request request) {
        request.url = server.Address() + request.url;
        std::optional<http::Response> answer;
        http::Send(Scene(), request, [&answer](const http::Response& response) { answer = response; });
        EXPECT_FALSE(answer);
        WaitUntil([&answer] { return answer.has_value(); }, 60);
        return answer.value();
    }
    LoopbackServer server;
};

TEST_F(Http, CarriesRawBytesAndHeadersAndPassesAnyStatusThrough) {
    // The length is given because the first byte is zero, which would otherwise end the string at
    // once.
    const std::string bytes("\0\xff\n", 3);
    server.On("/", Answer::Status(600, bytes));
    const http::Response response = Ask({.url = "/x", .method = "POST", .headers = {{"Mark", "1"}}, .body = bytes});
    EXPECT_EQ(response.status, 600);
    EXPECT_EQ(response.body, bytes);
    EXPECT_NE(response.error.find("600"), std::string::npos);
    EXPECT_EQ(server.Last().body, bytes);
    EXPECT_EQ(server.Last().headers.at("Mark"), "1");
}

TEST_F(Http, OnlyAWholeAnswerInTimeHasAStatus) {
    server.On("/cut", Answer::Truncated());
    server.On("/large", {std::string(2000, 'x')});
    server.On("/silent", Answer::Nothing());
    EXPECT_EQ(Ask({.url = "/cut"}).status, 0);
    EXPECT_EQ(Ask({.url = "/large", .maxBytes = 1000}).error, "Response too large");
    // The line break in the value would start a second header in the request, so it is refused.
    EXPECT_EQ(Ask({.url = "/large", .headers = {{"Mark", "1\r\nOther: 2"}}}).error, "Invalid header");

    const double asked = Time().RealTime();
    EXPECT_TRUE(Ask({.url = "/silent", .timeoutSeconds = 5}).timedOut);
    EXPECT_NEAR(Time().RealTime() - asked, 5, 0.1);
    EXPECT_FALSE(http::IsBusy());
}

TEST_F(Http, AnAnswerLargerThanAnyTheGameGetsFailsUnlessTheRequestTakesIt) {
    const size_t most = http::Request{}.maxBytes;
    EXPECT_LE(most, size_t{4} << 20U);
    server.On("/beyond", {std::string(most + 1, 'x')});
    EXPECT_EQ(Ask({.url = "/beyond"}).error, "Response too large");
    // The limit is inclusive: a body of exactly maxBytes passes, while the same body is one byte
    // too long for the default.
    EXPECT_EQ(Ask({.url = "/beyond", .maxBytes = most + 1}).body.size(), most + 1);
}

TEST_F(Http, AnOwnerThatIsGoneHearsNothing) {
    {
        // Destroyed at the end of this block, before any frame could deliver the answer.
        const Object owner;
        http::Send(owner, {.url = server.Address()}, [](const http::Response&) { ADD_FAILURE(); });
    }
    EXPECT_TRUE(WaitUntil([] { return !http::IsBusy(); }, 60));
    // One more frame after the request is done, in which a late callback would show itself.
    Frames();
}

TEST_F(Http, AnotherThreadCanWaitForARequestAndCarryItToItsAnswerWithoutFrames) {
    using std::chrono::steady_clock;
    server.On("/quick", {"here"});
    server.On("/silent", Answer::Nothing());
    std::optional<http::Response> answer;
    const http::Sent quick = http::Send(Scene(), {.url = server.Address() + "/quick"},
                                        [&answer](const http::Response& response) { answer = response; });
    const http::Sent silent = http::Send(Scene(), {.url = server.Address() + "/silent"});
    bool isAnswered = false;
    bool isSilenceCutShort = false;
    std::thread waiter([&] {
        isAnswered = quick.WaitUntil(steady_clock::now() + std::chrono::seconds(10));
        isSilenceCutShort = !silent.WaitUntil(steady_clock::now() + std::chrono::milliseconds(50));
    });
    waiter.join();
    EXPECT_TRUE(isAnswered);
    EXPECT_TRUE(isSilenceCutShort);
    // The request is complete, but its callback still waits for the app to step on this thread.
    EXPECT_FALSE(answer);
    GetApp().Step(0);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->body, "here");
}

TEST_F(Http, AThreadWaitingOnASilentServerCanBeCancelled) {
    server.On("/", Answer::Nothing());
    http::BlockingClient client;
    http::Response response;
    std::thread sender([&] { response = client.Send({.url = server.Address() + "/"}); });
    while (server.Count() == 0) std::this_thread::yield();
    // The server has counted the request by now, so this interrupts the wait for an answer and not
    // the start of the request.
    client.Cancel();
    sender.join();
    EXPECT_EQ(response.error, "Request aborted");
}

}  // namespace
}  // namespace plume
