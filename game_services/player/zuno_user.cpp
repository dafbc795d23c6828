/*
 * Sends the player's properties to the server and reads them back. SetUserProperties posts at once
 * when there is a login and a network; otherwise it parks the set in a shared WaitingProperties,
 * and a single routine posts it when both are there. Both ways go through ToRequestInfo, which
 * removes duplicates, drops unacceptable entries and writes the JSON body. The typed GetProperties
 * is built on the text version, with no fields named.
 */
#include "game_services/player/zuno_user.h"

#include <algorithm>
#include <array>

#include "engine/core/shared.h"
#include "game_services/core/utilities.h"
#include "game_services/transport/calls.h"

namespace plume::zuno {
namespace {

// NameOf indexes this by PropertyPreset, so the order must match the enum: email has the value 3
// there and is the fourth name here. A preset added at the end without a name makes at() throw.
constexpr std::array kPresetNames{"name",     "avatar",   "facebookId", "email",      "firebaseId", "lang",
                                  "userType", "fcmToken", "scene",      "deviceName", "zunoid",     "receiveData"};

struct WaitingProperties {
    std::vector<Property> queueParams;
    RoutineHandle delayRequestHandle;
};

bool CanSend(const ZunoCoreBase& core) {
    return core.IsLoggedIn() && utilities::IsNetworkReachable();
}

Routine SendWhenPossible(ZunoCoreBase* core) {
    co_await Until([core] { return CanSend(*core); });
    // The queue is read only after the wait, so the set that came last is sent; exchange leaves it
    // empty for the next wait.
    core->SendRequest(ZunoUser::ToRequestInfo(std::exchange(Shared<WaitingProperties>().queueParams, {})));
}

bool IsAcceptable(const Property& property) {
    if (property.name.empty()) {
        log::Error("Property name is null or empty!!");
        return false;
    }
    // These two end up in leaderboard rows, whose fields the bar separates.
    const std::string& json = property.value.text;
    if ((property.name == "name" || property.name == "avatar") && json.find('|') != std::string::npos) {
        log::Error("Invalid character in {}", json.starts_with('"') ? FromJson<std::string>(json) : json);
        return false;
    }
    return true;
}

}  // namespace

std::string Property::NameOf(PropertyPreset preset) {
    return kPresetNames.at(static_cast<size_t>(preset));
}

void ZunoUser::SetUserProperties(std::vector<Property> properties) {
    ZunoCoreBase* core = ZunoCoreBase::GetInstance();
    if (core == nullptr) return;
    if (CanSend(*core)) {
        core->SendRequest(ToRequestInfo(properties));
        return;
    }
    auto& [queueParams, delayRequestHandle] = Shared<WaitingProperties>();
    // A newer set replaces the waiting one without merging: after scene and then lang, only lang
    // is sent. A routine that is already waiting picks it up, so no second one is started.
    queueParams = std::move(properties);
    if (!delayRequestHandle.IsRunning()) delayRequestHandle = core->StartRoutine(SendWhenPossible(core));
}

RequestInfo ZunoUser::ToRequestInfo(const std::vector<Property>& properties) {
    std::vector<Property> distinct;
    for (const Property& property : properties) {
        // A repeated name keeps its first position but takes the last value: name=A, lang=en,
        // name=B becomes name=B, lang=en. No key is written twice into the body.
        const auto earlier = std::ranges::find(distinct, property.name, &Property::name);
        if (earlier == distinct.end()) {
            distinct.push_back(property);
        } else {
            *earlier = property;
        }
    }
    json::Writer body;
    body.BeginObject();
    for (const Property& property : distinct) {
        if (!IsAcceptable(property)) continue;
        body.Key(property.name);
        // The value was turned into JSON when the Property was made, so it goes in raw; writing it
        // as a string would quote it again.
        body.Raw(property.value.text);
    }
    body.EndObject();
    return Post(ZunoUrl("/api/user/set"), body.Take());
}

void ZunoUser::GetProperties(const Object& owner, const std::vector<PropertyPreset>& fields,
                             Callback<std::string> onSuccess, ErrorCallback errorCallBack) {
    std::vector<std::string> names;
    std::ranges::transform(fields, std::back_inserter(names), &Property::NameOf);
    CallForText(owner, Get(ZunoUrl("/api/user/properties?fields=" + Join(names, ","))), std::move(onSuccess),
                std::move(errorCallBack));
}

void ZunoUser::GetProperties(const Object& owner, Callback<UserProperties> onSuccess,
                             const ErrorCallback& errorCallBack) {
    const auto onText = [onSuccess = std::move(onSuccess), errorCallBack](const std::string& text) {
        if (text.empty()) return Notify(errorCallBack, status::kRefused, "Not Found Data");
        try {
            Notify(onSuccess, FromJson<UserProperties>(text));
        } catch (const json::Error& error) {
            Notify(errorCallBack, status::kRefused, error.what());
        }
    };
    GetProperties(owner, {}, onText, errorCallBack);
}

void ZunoUser::GetInviteCount(const Object& owner, Callback<int> onComplete) {
    const auto onText = [onComplete = std::move(onComplete)](const std::string& text) {
        // Text that is not a number leaves onComplete uncalled, and failures have no handler
        // either, so callers must not depend on an answer.
        if (const auto count = ParseInt(Trim(text))) Notify(onComplete, *count);
    };
    CallForText(owner, Get(GameUrl("/api/user/inviteCount")), onText, {});
}

}  // namespace plume::zuno
