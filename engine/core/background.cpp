/*
 * Runs jobs on threads of their own and hands their results back on the app's thread, in a check
 * made at the start of each frame.
 */
#include "engine/core/background.h"

#include <future>
#include <list>

#include "engine/core/app.h"
#include "engine/core/clock.h"
#include "engine/core/shared.h"

namespace plume {
namespace {

class Jobs final : public Object {
public:
    Jobs() {
        EveryFrame(*this, [this] { Deliver(); });
    }

    void Start(const Object& owner, Action work, Action done) {
        running_.push_back({std::async(std::launch::async, std::move(work)), owner, std::move(done)});
    }

private:
    struct Job {
        std::future<void> result;
        Lifetime owner;
        Action done;
    };

    void Deliver() {
        std::list<Job> finished;
        for (auto next = running_.begin(); next != running_.end();) {
            // The iterator steps on before the splice, which moves the job into the other list.
            const auto job = next++;
            // On a virtual clock every job counts as finished, and `get` below waits until it
            // really is.
            if (Time().IsVirtual() || job->result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
                finished.splice(finished.end(), running_, job);
            }
        }
        // The finished jobs are in a list of their own, so `done` may start new ones.
        for (Job& job : finished) {
            Contained("a background job", [&] {
                // Rethrows whatever the work threw, in which case `done` is skipped.
                job.result.get();
                if (job.owner.IsAlive()) job.done();
            });
        }
    }

    std::list<Job> running_;
};

}  // namespace

void RunInBackground(const Object& owner, Action work, Action done) {
    Shared<Jobs>().Start(owner, std::move(work), std::move(done));
}

}  // namespace plume
