/*
 * Carries out HTTP requests one at a time on a worker thread and hands the answers back on the
 * main thread. A send puts the callback in a list that belongs to the main thread and the request
 * in a queue guarded by the mutex. The thread takes requests from the front and queues their
 * responses, which a step at every frame pairs with the callbacks by position.
 */
#include "game_services/transport/background_sender.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/app.h"

namespace plume::zuno {
namespace {

/// How soon the thread notices that it is to stop while it waits for an earlier request.
constexpr auto kWaitingSlice = std::chrono::milliseconds(20);

}  // namespace

class BackgroundSender::Worker final : public Object {
public:
    Worker() {
        EveryFrame(*this, [this] { Deliver(); });
    }

    // The flag changes under the mutex, so the thread cannot test it, miss the change and then
    // sleep through the notification. The join comes last, because the thread uses the other
    // members until it returns.
    ~Worker() override {
        {
            const std::scoped_lock lock(mutex_);
            isStopping_ = true;
        }
        client_.Cancel();
        changed_.notify_all();
        thread_.join();
    }

    void Send(http::Request request, http::Callback done, http::Sent earlier,
              std::chrono::steady_clock::time_point patience) {
        callbacks_.push_back(std::move(done));
        {
            const std::scoped_lock lock(mutex_);
            requests_.push_back({std::move(request), std::move(earlier), patience});
        }
        changed_.notify_all();
    }

    bool Finish(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(mutex_);
        // Equal sizes mean that each waiting callback has its response: with three callbacks and
        // two responses it goes on waiting. Responses that are not yet delivered count as
        // answered.
        return changed_.wait_until(lock, deadline, [this] { return responses_.size() == callbacks_.size(); });
    }

    bool IsIdle() const { return callbacks_.empty(); }

private:
    struct Job {
        http::Request request;
        http::Sent earlier;
        std::chrono::steady_clock::time_point patience;
    };

    void WaitForTheEarlier(const Job& job) const {
        using Clock = std::chrono::steady_clock;
        // Nothing wakes this wait when the worker stops, hence the short slices with a look at the
        // flag between them. The default patience is the clock's epoch, long past, so the loop
        // then ends after one check.
        while (!job.earlier.WaitUntil(std::min(job.patience, Clock::now() + kWaitingSlice))) {
            if (isStopping_ || Clock::now() >= job.patience) return;
        }
    }

    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return isStopping_ || !requests_.empty(); });
            if (isStopping_) return;
            const Job job = std::move(requests_.front());
            requests_.pop_front();
            // The wait and the transfer run without the lock, so that the main thread can queue
            // requests and collect responses meanwhile.
            lock.unlock();
            WaitForTheEarlier(job);
            http::Response response = client_.Send(job.request);
            lock.lock();
            responses_.push_back(std::move(response));
            changed_.notify_all();
        }
    }

    void Deliver() {
        std::deque<http::Response> answered;
        if (!IsIdle()) {
            const std::scoped_lock lock(mutex_);
            // Swapping the responses out lets the callbacks run without the mutex, so one of them
            // may send another request without a deadlock.
            answered.swap(responses_);
        }
        for (http::Response& response : answered) {
            const http::Callback done = std::move(callbacks_.front());
            callbacks_.pop_front();
            Contained("the answer to a background request", [&] { done(response); });
        }
    }

    /// Main thread only. Responses arrive in the order of the requests, so the first belongs to the first of these.
    std::deque<http::Callback> callbacks_;
    http::BlockingClient client_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> requests_;
    std::deque<http::Response> responses_;
    std::atomic<bool> isStopping_ = false;

    // Declared last, because it starts at once and `Run` uses the members above.
    std::thread thread_{[this] { Run(); }};
};

BackgroundSender::BackgroundSender() = default;
BackgroundSender::~BackgroundSender() = default;

void BackgroundSender::Send(http::Request request, http::Callback done, http::Sent earlier,
                            std::chrono::steady_clock::time_point patience) {
    if (!worker_) worker_ = std::make_unique<Worker>();
    worker_->Send(std::move(request), std::move(done), std::move(earlier), patience);
}

bool BackgroundSender::Finish(std::chrono::steady_clock::time_point deadline) {
    return !worker_ || worker_->Finish(deadline);
}

bool BackgroundSender::IsIdle() const {
    return !worker_ || worker_->IsIdle();
}

}  // namespace plume::zuno
