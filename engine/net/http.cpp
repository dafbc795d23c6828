#include "engine/net/http.h"

#include <curl/curl.h>

#include <chrono>
#include <list>
#include <memory>

#include "engine/core/app.h"
#include "engine/core/clock.h"
#include "engine/core/shared.h"

namespace plume::http {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr auto kBriefMoment = std::chrono::seconds(5);
constexpr int kBlockingPollMilliseconds = 5;
constexpr long kMaxRedirects = 5;

// Transfers of all threads count here, so these cannot live in the app's store.
std::atomic<int> transfersInFlight = 0;
std::atomic<SteadyClock::time_point> youngestStart;

/// A set of transfers that advance together and share their connections.
class Session {
public:
    Session() {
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
    Transfer(Session& session, Request request, double now)
        : session_(session), request_(std::move(request)), deadline_(now + request_.timeoutSeconds) {
        ++transfersInFlight;
        youngestStart = SteadyClock::now();
        Configure();
        if (!AddHeaders()) {
            Fail("Invalid header");
            return;
        }
        curl_multi_add_handle(session_.Handle(), easy_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        End();
        curl_easy_cleanup(easy_);
        curl_slist_free_all(headers_);
    }

    bool IsDone() const { return isDone_; }
    const Response& Result() const { return response_; }

    void Finish(CURLcode code) {
        if (code != CURLE_OK) return Fail(code == CURLE_WRITE_ERROR ? "Response too large" : curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        if (!response_.IsSuccess()) response_.error = statusLine_;
        End();
    }

    void Fail(std::string reason) {
        response_ = {.error = std::move(reason)};
        End();
    }

    void CheckDeadline(double now) {
        if (isDone_ || now < deadline_) return;
        Fail("Request timeout");
        response_.timedOut = true;
    }

private:
    void Configure() {
        curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
        curl_easy_setopt(easy_, CURLOPT_URL, request_.url.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR,
                         request_.url.starts_with("https") ? "https" : "http,https");
        curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(easy_, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);  // giving up must not wait for a name lookup
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &OnBody);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &OnHeader);
        curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this);
        if (request_.method == "GET") return;
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
        curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, request_.body.data());
        if (request_.method != "POST") curl_easy_setopt(easy_, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
    }

    /// False for a header that would break out of its line.
    bool AddHeaders() {
        headers_ = curl_slist_append(headers_, "Expect:");
        for (const auto& [name, value] : request_.headers) {
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            if (line.find_first_of("\r\n") != std::string::npos) return false;
            headers_ = curl_slist_append(headers_, line.c_str());
        }
        curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_);
        return true;
    }

    void End() {
        if (std::exchange(isDone_, true)) return;
        curl_multi_remove_handle(session_.Handle(), easy_);
        --transfersInFlight;
    }

    static size_t OnBody(char* bytes, size_t /*one*/, size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        if (transfer.response_.body.size() + count > transfer.request_.maxBytes) return 0;
        transfer.response_.body.append(bytes, count);
        return count;
    }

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
    bool isDone_ = false;
};

void Session::Advance() {
    int remaining = 0;
    curl_multi_perform(multi_, &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &remaining)) {
        void* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<Transfer*>(transfer)->Finish(message->data.result);
    }
}

/// The main thread's requests.
class Client final : public Object {
public:
    Client() {
        EveryFrame(*this, [this] { Deliver(); });
    }

    void Send(const Object& owner, Request request, Callback done) {
        pending_.push_back(
            {std::make_unique<Transfer>(session_, std::move(request), Time().RealTime()), owner, std::move(done)});
    }

    void AdvanceAndWait() {
        session_.Advance();
        if (IsBusy()) session_.WaitForActivity(1);
    }

private:
    struct Pending {
        std::unique_ptr<Transfer> transfer;
        Lifetime owner;
        Callback done;
    };

    void Deliver() {
        if (pending_.empty()) return;
        session_.Advance();
        std::list<Pending> finished;
        for (auto next = pending_.begin(); next != pending_.end();) {
            const auto current = next++;
            current->transfer->CheckDeadline(Time().RealTime());
            if (current->transfer->IsDone()) finished.splice(finished.end(), pending_, current);
        }
        for (const Pending& request : finished) {
            if (!request.done || !request.owner.IsAlive()) continue;
            Contained("the answer to a request", [&] { request.done(request.transfer->Result()); });
        }
    }

    Session session_;
    std::list<Pending> pending_;
};

}  // namespace

void Send(const Object& owner, Request request, Callback done) {
    Shared<Client>().Send(owner, std::move(request), std::move(done));
}

BlockingClient::BlockingClient() : realTime_(Time().RealTime()) {
    EveryFrame(*this, [this] { realTime_ = Time().RealTime(); });
}

Response BlockingClient::Send(const Request& request) const {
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

void WaitBriefly() {
    while (IsBusy() && SteadyClock::now() - youngestStart.load() < kBriefMoment) Shared<Client>().AdvanceAndWait();
}

}  // namespace plume::http
