#include "game_services/analytics/event_queues.h"

#include "game_services/core/utilities.h"
#include "game_services/core/zuno_core_base.h"
#include "game_services/transport/message_pack.h"

namespace plume::zuno {
namespace {

void Append(EventQueues::Queue& queue, EventItem record) {
    if (queue.size() == EventQueues::kMaxWaiting) queue.pop_front();
    queue.push_back(std::move(record));
}

}  // namespace

void EventQueues::AddLogRequestToQueue(EventItem eventItem) {
    Append(batch_, std::move(eventItem));
    if (core_.IsLoggedIn()) SendEventQueue();
}

void EventQueues::AddLogRequestNowToQueue(EventItem eventItem) {
    Append(sendNow_, std::move(eventItem));
    if (core_.IsLoggedIn()) SendEventQueueNow();
}

void EventQueues::SendEventQueue() {
    if (!MaySend()) return;
    const auto batchSize = static_cast<size_t>(Constants::Current().LogBatchSize);
    // Counted first: a batch that fails at once is back in the queue before the next one is cut.
    for (size_t left = batch_.size() / batchSize; left > 0; --left) Send(batch_, batchSize);
}

void EventQueues::SendEventQueueNow() {
    if (MaySend()) Send(sendNow_, sendNow_.size());
}

void EventQueues::SendAll() {
    if (!MaySend() || core_.isWebBuild) return;
    Send(sendNow_, sendNow_.size());
    Send(batch_, batch_.size());
}

bool EventQueues::MaySend() const {
    return core_.IsAllowTracking && utilities::IsNetworkReachable();
}

void EventQueues::Send(Queue& queue, size_t count) {
    if (count == 0) return;
    const auto end = queue.begin() + static_cast<ptrdiff_t>(count);
    const auto batch =
        std::make_shared<std::vector<EventItem>>(std::make_move_iterator(queue.begin()), std::make_move_iterator(end));
    queue.erase(queue.begin(), end);

    RequestInfo request(DomainHelper::GetLogEventUrl(), "POST");
    request.SetMessagePackBody(ToMessagePack(*batch));
    const auto putBack = [&queue, batch](auto&&...) {
        for (EventItem& record : std::exchange(*batch, {})) Append(queue, std::move(record));
    };
    if (core_.isWebBuild) {
        core_.SendRequest<std::string>(core_, request, {}, putBack);
    } else {
        core_.SendRequestAsync(std::move(request), putBack);
    }
}

}  // namespace plume::zuno
