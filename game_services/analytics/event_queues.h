#pragma once

#include <deque>

#include "game_services/analytics/event_item.h"

namespace plume::zuno {

class ZunoCoreBase;

/// The analytics records that wait, in memory only, for a login or a full batch. A batch that fails goes back to the
/// tail of its queue. Main thread only: the sender thread sees nothing but encoded bytes.
class EventQueues {
public:
    using Queue = std::deque<EventItem>;

    /// Past this a queue forgets its oldest record, so that a game that is never online does not grow without end.
    static constexpr size_t kMaxWaiting = 10'000;

    explicit EventQueues(ZunoCoreBase& core) : core_(core) {}

    void AddLogRequestToQueue(EventItem eventItem);
    void AddLogRequestNowToQueue(EventItem eventItem);
    /// Sends every full batch.
    void SendEventQueue();
    /// Sends all the send-now records in one request.
    void SendEventQueueNow();
    /// Before the app goes to the background: the send-now records, then all the others, however few.
    void SendAll();

    const Queue& Waiting(EventType type) const { return type == EventType::SendNow ? sendNow_ : batch_; }

private:
    bool MaySend() const;
    /// Sends the first `count` records as one batch.
    void Send(Queue& queue, size_t count);

    ZunoCoreBase& core_;
    Queue batch_;
    Queue sendNow_;
};

}  // namespace plume::zuno
