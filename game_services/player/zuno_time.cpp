#include "game_services/player/zuno_time.h"

#include "game_services/core/utilities.h"
#include "game_services/transport/calls.h"

namespace plume::zuno {

void ZunoTime::GetUTCTime(const Object& owner, Callback<DateTime> onSuccess, const Callback<std::string>& onFail) {
    const auto onText = [onSuccess = std::move(onSuccess), onFail](const std::string& text) {
        const std::optional<int64_t> ticks = ParseInt64(Trim(text));
        // An answer that is no count of ticks is not the server's time, and no failure of the request either.
        if (!ticks) return;
        try {
            Notify(onSuccess, FromTicks(*ticks));
        } catch (const std::out_of_range& error) {
            Notify(onFail, error.what());
        }
    };
    CallForText(owner, Get(ZunoUrl("/api/time/utctime")), onText,
                [onFail](int64_t, const std::string& error) { Notify(onFail, error); });
}

}  // namespace plume::zuno
