#pragma once

#include <deque>

#include "engine/core/routine.h"
#include "game_services/analytics/event_item.h"
#include "game_services/transport/retry_delay.h"

namespace plume::zuno {

class ZunoCoreBase;

/// The analytics records that wait, in memory only, for a login or a full batch. Each queue has at most one batch on
/// its way; a batch that fails goes back to the tail of its queue, and the queue then holds back for a while (see
/// `RetryDelay`) before it tries again. Main thread only: the sender thread sees nothing but encoded bytes.
class EventQueues {
public:
    using Queue = std::deque<EventItem>;

    /// Past this a queue forgets its oldest record, so that a game that is never online does not grow without end.
    static constexpr size_t kMaxWaiting = 10'000;

    explicit EventQueues(ZunoCoreBase& core) : core_(core) {}

    void AddLogRequestToQueue(EventItem eventItem);
    void AddLogRequestNowToQueue(EventItem eventItem);
    /// Sends the next full batch, and the ones after it as each is answered.
    void SendEventQueue();
    /// Sends all the send-now records in one request.
    void SendEventQueueNow();
    /// Before the app goes to the background: the send-now records, then all the others, however few, even while a
    /// queue holds back. It is their last chance to leave.
    void SendAll();

    const Queue& Waiting(EventType type) const {
        return type == EventType::SendNow ? sendNow_.records : batch_.records;
    }

private:
    struct Line {
        Queue records;
        /// Batches on their way; more than one only when the pause sent one beside a regular one.
        int sending = 0;
        RetryDelay delay;
        /// The try after the last failure.
        RoutineHandle retry;

        bool IsFree() const { return sending == 0 && !retry.IsRunning(); }
    };

    bool MaySend() const;
    void Flush(Line& line);
    /// Sends the first `count` records as one batch.
    void Send(Line& line, size_t count);
    void Answered(Line& line, bool succeeded);

    ZunoCoreBase& core_;
    Line batch_;
    Line sendNow_;
};

}  // namespace plume::zuno
