/*
 * Holds analytics records in two queues and posts them as MessagePack batches. Adding a record may
 * trigger a send, the answer to a batch triggers the next one, and a failure puts the records back
 * and starts a timed retry.
 */
#include "game_services/analytics/event_queues.h"

#include "game_services/core/utilities.h"
#include "game_services/core/zuno_core_base.h"
#include "game_services/transport/message_pack.h"

namespace plume::zuno {
namespace {

void Append(EventQueues::Queue& queue, EventItem record) {
    // Records put back after a failure pass here too, so they can push out older ones.
    if (queue.size() == EventQueues::kMaxWaiting) queue.pop_front();
    queue.push_back(std::move(record));
}

}  // namespace

void EventQueues::AddLogRequestToQueue(EventItem eventItem) {
    Append(batch_.records, std::move(eventItem));
    if (core_.IsLoggedIn()) SendEventQueue();
}

void EventQueues::AddLogRequestNowToQueue(EventItem eventItem) {
    Append(sendNow_.records, std::move(eventItem));
    if (core_.IsLoggedIn()) SendEventQueueNow();
}

void EventQueues::SendEventQueue() {
    if (!MaySend() || !batch_.IsFree()) return;
    const auto batchSize = static_cast<size_t>(Constants::Current().LogBatchSize);
    if (batch_.records.size() >= batchSize) Send(batch_, batchSize);
}

void EventQueues::SendEventQueueNow() {
    if (MaySend() && sendNow_.IsFree()) Send(sendNow_, sendNow_.records.size());
}

void EventQueues::SendAll() {
    // `IsFree` is not asked here, which is how `sending` can reach 2.
    if (!MaySend() || core_.isWebBuild) return;
    Send(sendNow_, sendNow_.records.size());
    Send(batch_, batch_.records.size());
}

bool EventQueues::MaySend() const {
    return core_.IsAllowTracking && utilities::IsNetworkReachable();
}

void EventQueues::Flush(Line& line) {
    // The login may have ended between the sending of a batch and its answer or retry.
    if (!core_.IsLoggedIn()) return;
    &line == &batch_ ? SendEventQueue() : SendEventQueueNow();
}

void EventQueues::Send(Line& line, size_t count) {
    if (count == 0) return;
    Queue& queue = line.records;
    const auto end = queue.begin() + static_cast<ptrdiff_t>(count);
    // Shared because the failure handler needs the records after this method has returned.
    const auto batch =
        std::make_shared<std::vector<EventItem>>(std::make_move_iterator(queue.begin()), std::make_move_iterator(end));
    queue.erase(queue.begin(), end);

    RequestInfo request(DomainHelper::GetLogEventUrl(), "POST");
    request.SetMessagePackBody(ToMessagePack(*batch));
    const auto putBack = [this, &line, batch](auto&&...) {
        // The exchange leaves the batch empty, so its records cannot be put back twice.
        for (EventItem& record : std::exchange(*batch, {})) Append(line.records, std::move(record));
        Answered(line, false);
    };
    const auto taken = [this, &line](auto&&...) { Answered(line, true); };
    // Counted before the request starts, so that an immediate answer cannot bring the count below
    // zero.
    ++line.sending;
    if (core_.isWebBuild) {
        core_.SendRequest<std::string>(core_, request, taken, putBack);
    } else {
        request.callback = taken;
        core_.SendRequestAsync(std::move(request), putBack);
    }
}

void EventQueues::Answered(Line& line, bool succeeded) {
    --line.sending;
    line.retry.Stop();
    line.retry = {};
    if (succeeded) {
        line.delay.Succeeded();
        // With a batch size of 20 and 45 records waiting, two more batches leave in turn and 5
        // stay.
        Flush(line);
        return;
    }
    line.retry = core_.After(RealSeconds(line.delay.Failed()), [this, &line] {
        // Cleared first, since a handle that still counts as running would make `IsFree` refuse
        // the retry.
        line.retry = {};
        Flush(line);
    });
}

}  // namespace plume::zuno
