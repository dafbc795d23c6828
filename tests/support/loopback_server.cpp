/*
 * Serves HTTP from background threads and answers under one mutex, which also guards the endpoint
 * lists and the record of requests. The constructor binds a port and starts the listener; a pool
 * thread then records each request, picks its answer and shapes the delivery. `Heal` and the
 * destructor wake the requests that are held without an answer, and the destructor does so before
 * it stops the server, or its join would wait for them.
 */
#include "tests/support/loopback_server.h"

#include <httplib.h>

#include <condition_variable>
#include <mutex>
#include <ranges>
#include <stdexcept>
#include <thread>

namespace plume {
namespace {

/// Each request that is never answered keeps one of them.
constexpr size_t kThreads = 24;
constexpr const char* kContentType = "application/octet-stream";

Received Describe(const httplib::Request& request) {
    Received received{request.method,
                      request.target,
                      request.path,
                      {request.params.begin(), request.params.end()},
                      {request.headers.begin(), request.headers.end()},
                      request.body};
    for (const auto& [name, part] : request.files) received.body += name + "=" + part.content + "\n";
    return received;
}

}  // namespace

struct LoopbackServer::State {
    struct Endpoint {
        std::string pathStart;
        Handler handler;
        int timesLeft = -1;
    };

    // Needs `mutex` held. Forced answers come before endpoints, and in both lists the latest match
    // wins. An entry forced 2 times counts 2, 1, 0 and is then passed over, while -1 never runs
    // out.
    Answer Choose(const Received& request) {
        for (std::vector<Endpoint>* list : {&forced, &endpoints}) {
            for (Endpoint& endpoint : std::views::reverse(*list)) {
                if (endpoint.timesLeft == 0 || !request.path.starts_with(endpoint.pathStart)) continue;
                if (endpoint.timesLeft > 0) --endpoint.timesLeft;
                // Runs with the mutex still held, so a handler must not call back into this
                // server.
                return endpoint.handler(request);
            }
        }
        return Answer::Status(404);
    }

    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        const Answer answer = Choose(received.emplace_back(Describe(request)));
        if (answer.delivery == Answer::Delivery::Never) {
            // Waiting releases the mutex, so other requests go on. Comparing with the count at the
            // start lets one `Heal` free those that wait now and none that come later.
            healed.wait(lock, [this, before = healings] { return isStopping || healings != before; });
        }
        response.status = answer.status;
        if (answer.delivery == Answer::Delivery::Whole) return response.set_content(answer.body, kContentType);
        // Promises more bytes than it sends, and returning false drops the connection: 64 bytes
        // are announced as 129. The extra 1 keeps the promise unmet for an empty body too, as
        // after `Never`.
        response.set_content_provider(2 * answer.body.size() + 1, kContentType,
                                      [half = answer.body](size_t, size_t, httplib::DataSink& sink) {
                                          sink.write(half.data(), half.size());
                                          return false;
                                      });
    }

    httplib::Server http;
    std::string address;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable healed;
    std::vector<Endpoint> endpoints;
    std::vector<Endpoint> forced;
    std::vector<Received> received;
    int healings = 0;
    bool isStopping = false;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
    httplib::Server& http = state_->http;
    const auto serve = [state = state_.get()](const httplib::Request& request, httplib::Response& response) {
        state->Serve(request, response);
    };
    // One request per connection, so an idle client does not hold a pool thread. The pattern
    // matches any path, line breaks included, where a dot would not.
    http.Get("[\\s\\S]*", serve).Post("[\\s\\S]*", serve).set_keep_alive_max_count(1).set_tcp_nodelay(true);
    http.new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // The default lets two servers, of two tests, share one port.
    http.set_socket_options([](socket_t /*socket*/) {});
    const int port = http.bind_to_any_port("127.0.0.1");
    if (port < 0) throw std::runtime_error("there is no free port on the loopback interface");
    state_->address = "http://127.0.0.1:" + std::to_string(port);
    state_->listener = std::thread([&http] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        const std::scoped_lock lock(state_->mutex);
        // Set under the lock, or a request that is about to wait could miss the wake-up.
        state_->isStopping = true;
    }
    state_->healed.notify_all();
    state_->http.stop();
    state_->listener.join();
}

const std::string& LoopbackServer::Address() const {
    return state_->address;
}

void LoopbackServer::On(std::string pathStart, Answer answer) {
    Handle(std::move(pathStart), [answer = std::move(answer)](const Received&) { return answer; });
}

void LoopbackServer::Handle(std::string pathStart, Handler handler) {
    const std::scoped_lock lock(state_->mutex);
    state_->endpoints.push_back({std::move(pathStart), std::move(handler)});
}

void LoopbackServer::Force(std::string pathStart, Answer answer, int times) {
    const std::scoped_lock lock(state_->mutex);
    state_->forced.push_back(
        {std::move(pathStart), [answer = std::move(answer)](const Received&) { return answer; }, times});
}

void LoopbackServer::Heal() {
    const std::scoped_lock lock(state_->mutex);
    state_->forced.clear();
    ++state_->healings;
    state_->healed.notify_all();
}

std::vector<Received> LoopbackServer::Requests(const std::string& pathStart) const {
    const std::scoped_lock lock(state_->mutex);
    // Copies, so that the caller can read them while the server goes on recording.
    std::vector<Received> found;
    for (const Received& request : state_->received) {
        if (request.path.starts_with(pathStart)) found.push_back(request);
    }
    return found;
}

Received LoopbackServer::Last(const std::string& pathStart) const {
    // `Requests` takes the mutex itself; locking here as well would deadlock.
    const std::vector<Received> found = Requests(pathStart);
    if (found.empty()) throw std::runtime_error("the server received nothing at " + pathStart);
    return found.back();
}

void LoopbackServer::Forget() {
    const std::scoped_lock lock(state_->mutex);
    state_->received.clear();
}

}  // namespace plume
