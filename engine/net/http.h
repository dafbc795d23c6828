#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

/// The HTTP client. Certificates are verified, and time-outs run on the app's real time.
namespace plume::http {

struct Request {
    std::string url;
    std::string method = "GET";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    double timeoutSeconds = 30;
    /// A longer answer fails the request, whatever the server announced: many times what the game's own answers
    /// hold. Whoever downloads something larger, such as a video, says so.
    size_t maxBytes = size_t{4} << 20U;
};

struct Response {
    /// Whatever the server said, or 0 when no whole answer came.
    int status = 0;
    std::string body;
    /// Why it is no success: the status line, or what went wrong on the way.
    std::string error;
    bool timedOut = false;

    bool IsSuccess() const { return status >= 200 && status < 300; }
};

/// The answer is the callback's own: it may take what the answer holds, such as a large body, rather than copy it.
using Callback = std::function<void(Response&)>;

/// A request that `Send` started. Copies share it; one made by default stands for none.
class Sent {
public:
    struct Track;

    Sent() = default;
    explicit Sent(std::shared_ptr<const Track> track) : track_(std::move(track)) {}

    /// On any thread: waits until the request is answered or has failed, or until `deadline`, and meanwhile carries
    /// all the main thread's requests on, so that they get their answers while no frames run. True when it ended in
    /// time. Its callback still comes at a frame, and the time-out still counts frames.
    bool WaitUntil(std::chrono::steady_clock::time_point deadline) const;

private:
    std::shared_ptr<const Track> track_;
};

/// Starts a request without blocking. `done` is called at the start of a later frame, unless `owner` is gone by then.
Sent Send(const Object& owner, Request request, Callback done = {});

/// Lets background threads wait for their requests. Make and destroy it on the main thread, and let it outlive them.
class BlockingClient final : public Object {
public:
    BlockingClient();

    /// On any thread, and on several at once.
    Response Send(const Request& request) const;
    /// Fails the requests in flight, and all later ones, within a few milliseconds. On any thread.
    void Cancel() { isCancelled_ = true; }

private:
    std::atomic<double> realTime_;
    std::atomic<bool> isCancelled_ = false;
};

/// A request of either kind has not been answered yet.
bool IsBusy();
/// For whoever runs frames on virtual time: waits until nothing is in flight or the youngest request has had a few
/// real seconds, enough on a busy machine. A server that never answers costs those once, not once a frame.
void WaitBriefly();

}  // namespace plume::http
