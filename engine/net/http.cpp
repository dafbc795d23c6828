/*
 * Runs HTTP requests on libcurl's multi interface in two ways. A request of the main thread joins
 * the `Client`'s `Line`; each frame advances that line, applies the deadlines and then runs the
 * callbacks, while a thread in `Sent::WaitUntil` may advance the same transfers under the same
 * mutex. `BlockingClient::Send` instead gives each call a session of its own and loops on the
 * calling thread until its transfer ends. Both kinds are counted in `transfersInFlight`, which
 * `IsBusy` and `WaitBriefly` read.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <chrono>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/app.h"
#include "engine/core/clock.h"
#include "engine/core/shared.h"

namespace plume::http {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto kBriefMoment = std::chrono::seconds(5);
// Bounds how long a blocking request sits in one poll before it looks at cancellation and its
// deadline again.
constexpr int kBlockingPollMilliseconds = 5;
/// How often a thread that waits for a request of the main thread carries the transfers on.
constexpr auto kWaitingStep = std::chrono::milliseconds(2);
constexpr long kMaxRedirects = 5;

// Transfers of all threads count here, so these cannot live in the app's store.
std::atomic<int> transfersInFlight = 0;
std::atomic<SteadyClock::time_point> youngestStart;

/// A set of transfers that advance together and share their connections.
class Session {
public:
    Session() {
        // A local static is initialised once even when several threads make their first session
        // together, and libcurl's global state must exist before any handle is made.
        [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session() { curl_multi_cleanup(multi_); }

    CURLM* Handle() const { return multi_; }
    /// Does what can be done without waiting, and finishes the transfers that are complete.
    void Advance();
    void WaitForActivity(int milliseconds) { curl_multi_poll(multi_, nullptr, 0, milliseconds, nullptr); }

private:
    CURLM* multi_;
};

/// One request on its way.
class Transfer {
public:
    // The deadline is on the clock that `now` comes from: 12 with a time-out of 30 gives 42.
    // Adding the handle sends nothing yet; the next `Advance` does. A transfer with an invalid
    // header is done on return and never joins the session.
    Transfer(Session& session, Request request, double now)
        : session_(session), request_(std::move(request)), deadline_(now + request_.timeoutSeconds) {
        // Counted before anything can fail, since `Fail` ends in `End`, which takes the count
        // back.
        ++transfersInFlight;
        youngestStart = SteadyClock::now();
        Configure();
        if (!AddHeaders()) {
            Fail("Invalid header");
            return;
        }
        curl_multi_add_handle(session_.Handle(), easy_);
    }
    // libcurl keeps `this` for its callbacks, so a transfer must stay at one address.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The handle leaves the session before it is freed, and the header list goes last because
    // libcurl uses it without copying it.
    ~Transfer() {
        End();
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    bool IsDone() const { return *isDone_; }
    /// Stays readable after the transfer is gone.
    std::shared_ptr<const bool> DoneFlag() const { return isDone_; }
    const Response& Result() const { return response_; }
    Response& Result() { return response_; }

    // Any status the server sends counts as an answer: a 404 keeps its status and body, and gets
    // the status line as its error. A write error is how libcurl reports that `OnBody` refused the
    // data.
    void Finish(CURLcode code) {
        if (code != CURLE_OK) return Fail(code == CURLE_WRITE_ERROR ? "Response too large" : curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        if (!response_.IsSuccess()) response_.error = statusLine_;
        End();
    }

    // Replaces the whole response, so a partly received body is dropped and the status is 0.
    void Fail(std::string reason) {
        response_ = {.error = std::move(reason)};
        End();
    }

    // A transfer that is already done keeps its answer, however late. `timedOut` is set after
    // `Fail`, which would otherwise reset it.
    void CheckDeadline(double now) {
        if (*isDone_ || now < deadline_) return;
        Fail("Request timeout");
        response_.timedOut = true;
    }

private:
    void Configure() {
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        // A URL that starts with "https" cannot be redirected to plain http.
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR,
                         request_.url.starts_with("https") ? "https" : "http,https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        // Keeps libcurl from using signals for its time-outs, which does not suit a program with
        // several threads.
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);  // giving up must not wait for a name lookup
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
        // GET is libcurl's default, so a body given with it is not sent.
        if (request_.method == "GET") return;
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        // libcurl does not copy these bytes; they stay valid because `request_` lives as long as
        // the handle. Setting them also makes the request a POST, so PUT, for one, only has to
        // replace the method's name.
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
        if (request_.method != "POST") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    }

    /// False for a header that would break out of its line.
    bool AddHeaders() {
        // A name with nothing after the colon removes libcurl's own header. Without this, a large
        // body could wait for the server's "100 Continue".
        headers_ = curl_slist_append(headers_, "Expect:");
        for (const auto& [name, value] : request_.headers) {
            // The semicolon is libcurl's way to send a header with an empty value; "Name:" would
            // remove it instead.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            if (line.find_first_of("\r\n") != std::string::npos) return false;
            headers_ = curl_slist_append(headers_, line.c_str());
        }
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        return true;
    }

    // Reached from `Finish`, `Fail` and the destructor; the flag makes sure that the count drops
    // only once for each transfer.
    void End() {
        // Only read once it is set: a waiting thread may be reading it.
        if (*isDone_) return;
        *isDone_ = true;
        curl_multi_remove_handle(session_.Handle(), easy_);
        --transfersInFlight;
    }

    static size_t OnBody(char* bytes, size_t /*one*/, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Taking fewer bytes than were offered makes libcurl abort the transfer. A body of exactly
        // `maxBytes` still passes.
        if (transfer.response_.body.size() + count > transfer.request_.maxBytes) return 0;
        if (transfer.response_.body.empty()) transfer.MakeRoomForTheBody();
        transfer.response_.body.append(bytes, count);
        return count;
    }

    /// Room for as long a body as the server announces, within what the request takes, so that a large answer is not
    /// copied again and again as it grows. A server that announces more than it sends costs no more than that.
    void MakeRoomForTheBody() {
        curl_off_t announced = -1;
        if (curl_easy_getinfo(easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) != CURLE_OK || announced <= 0) {
            return;
        }
        response_.body.reserve(std::min(static_cast<size_t>(announced), request_.maxBytes));
    }

    // After a redirect the next answer brings its own status line, so the last one stays.
    // "HTTP/1.1 404 Not Found" is stored without its line break.
    static size_t OnHeader(char* bytes, size_t /*one*/, size_t count, void* self) {
        const std::string_view line(bytes, count);
        if (line.starts_with("HTTP/")) {
            static_cast<Transfer*>(self)->statusLine_ = line.substr(0, line.find_last_not_of(" \r\n") + 1);
        }
        return count;
    }

    Session& session_;
    Request request_;
    double deadline_;
    CURL* easy_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    std::string statusLine_;
    Response response_;
    std::shared_ptr<bool> isDone_ = std::make_shared<bool>(false);
};

void Session::Advance() {
    int remaining = 0;
    curl_multi_perform(multi_, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        // The result is passed by value because `Finish` removes the handle, after which `message`
        // is no longer valid.
        static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
}

/// The main thread's transfers. A thread that waits for one of them carries them on too, under the lock.
struct Line {
    struct Pending {
        std::unique_ptr<Transfer> transfer;
        Lifetime owner;
        Callback done;
    };

    // Guards the session, the list and the done flags of its transfers.
    std::mutex mutex;
    Session session;
    // Declared after the session so that it is destroyed first: a transfer still uses the session
    // when it ends.
    std::list<Pending> pending;
};

}  // namespace

struct Sent::Track {
    // Keeps the mutex and the session alive for a waiting thread even when the client is gone.
    std::shared_ptr<Line> line;
    std::shared_ptr<const bool> isDone;
};

namespace {

/// The main thread's requests.
class Client final : public Object {
public:
    Client() {
        EveryFrame(*this, [this] { Deliver(); });
    }

    // A thread that still waits sees every transfer failed.
    ~Client() override {
        const std::scoped_lock lock(line_->mutex);
        for (Line::Pending& request : line_->pending) request.transfer->Fail("Request aborted");
        line_->pending.clear();
    }

    Sent Send(const Object& owner, Request request, Callback done) {
        // Making the transfer already touches the session, which a waiting thread may be
        // advancing.
        const std::scoped_lock lock(line_->mutex);
        const Line::Pending& pending = line_->pending.emplace_back(Line::Pending{
            std::make_unique<Transfer>(line_->session, std::move(request), Time().RealTime()), owner, std::move(done)});
        return Sent(std::make_shared<const Sent::Track>(Sent::Track{line_, pending.transfer->DoneFlag()}));
    }

    void AdvanceAndWait() {
        const std::scoped_lock lock(line_->mutex);
        line_->session.Advance();
        // `IsBusy` also counts blocking requests, so this pauses even when the line is empty and
        // keeps `WaitBriefly` from spinning.
        if (IsBusy()) line_->session.WaitForActivity(1);
    }

private:
    void Deliver() {
        // Finished requests move here so that their callbacks run without the lock. A callback may
        // call `Send`, which locks the same mutex and would otherwise deadlock.
        std::list<Line::Pending> finished;
        {
            const std::scoped_lock lock(line_->mutex);
            if (line_->pending.empty()) return;
            // Advancing comes before the deadline check, so an answer that is complete by this
            // frame wins over the time-out.
            line_->session.Advance();
            for (auto next = line_->pending.begin(); next != line_->pending.end();) {
                // Steps on before the splice, which moves `current` into the other list.
                const auto current = next++;
                current->transfer->CheckDeadline(Time().RealTime());
                if (current->transfer->IsDone()) finished.splice(finished.end(), line_->pending, current);
            }
        }
        for (Line::Pending& request : finished) {
            // Asked right before each call, because an earlier callback may have destroyed this
            // owner.
            if (!request.done || !request.owner.IsAlive()) continue;
            Contained("the answer to a request", [&] { request.done(request.transfer->Result()); });
        }
    }

    std::shared_ptr<Line> line_ = std::make_shared<Line>();
};

}  // namespace

// A handle that stands for no request counts as ended. The transfers are advanced at least once
// even when the deadline has passed, and the lock is released during each sleep so that the main
// thread can get in.
bool Sent::WaitUntil(std::chrono::steady_clock::time_point deadline) const {
    if (!track_) return true;
    while (true) {
        {
            const std::scoped_lock lock(track_->line->mutex);
            if (*track_->isDone) return true;
            track_->line->session.Advance();
            if (*track_->isDone) return true;
        }
        if (SteadyClock::now() >= deadline) return false;
        std::this_thread::sleep_for(kWaitingStep);
    }
}

Sent Send(const Object& owner, Request request, Callback done) {
    return Shared<Client>().Send(owner, std::move(request), std::move(done));
}

BlockingClient::BlockingClient() : realTime_(Time().RealTime()) {
    // Other threads read this atomic copy instead of the clock, so their time-outs advance only
    // while frames run.
    EveryFrame(*this, [this] { realTime_ = Time().RealTime(); });
}

Response BlockingClient::Send(const Request& request) const {
    // A session for each call lets several threads send at once without a lock. It is declared
    // before the transfer, which must be destroyed first.
    Session session;
    Transfer transfer(session, request, realTime_);
    while (!transfer.IsDone()) {
        if (isCancelled_) {
            transfer.Fail("Request aborted");
            break;
        }
        session.Advance();
        transfer.CheckDeadline(realTime_);
        if (!transfer.IsDone()) session.WaitForActivity(kBlockingPollMilliseconds);
    }
    return transfer.Result();
}

bool IsBusy() {
    return transfersInFlight > 0;
}

// Runs no callbacks; they wait for the next frame. With requests started at 0 and 3 seconds, the
// wait ends at about 8 at the latest, and later calls return at once until a new request starts.
void WaitBriefly() {
    while (IsBusy() && SteadyClock::now() - youngestStart.load() < kBriefMoment) Shared<Client>().AdvanceAndWait();
}

}  // namespace plume::http
