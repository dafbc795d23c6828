#include "stand_ins/local_remote_config.h"

#include "engine/core/app.h"
#include "engine/core/settings.h"
#include "engine/data/record.h"
#include "engine/net/http.h"
#include "engine/platform/files.h"

namespace plume {

LocalRemoteConfig::LocalRemoteConfig() {
    EveryFrame(*this, [this] {
        for (const auto& answer : std::exchange(answers_, {})) Contained("the remote configuration", answer);
    });
    try {
        if (const auto kept = files::Read(files::InData(kFileName))) active_ = FromJson<Values>(*kept);
    } catch (const json::Error& error) {
        log::Error("{} is damaged: {}", kFileName, error.what());
    }
}

void LocalRemoteConfig::CheckDependencies(const Object& owner, Done done) {
    AnswerNextFrame(owner, std::move(done), std::nullopt);
}

void LocalRemoteConfig::Fetch(const Object& owner, Done done) {
    const std::string address = settings::Text("addresses.remoteConfig");
    if (address.empty()) return AnswerNextFrame(owner, std::move(done), "no address is set");

    http::Send(owner, {.url = address + "/api/remote-config"},
               WhileAlive([this, done = std::move(done)](const http::Response& response) {
                   if (!response.IsSuccess()) return done(response.error);
                   try {
                       fetched_ = FromJson<Values>(response.body);
                   } catch (const json::Error& error) {
                       return done(error.what());
                   }
                   done(std::nullopt);
               }));
}

void LocalRemoteConfig::Activate() {
    if (!fetched_ || *fetched_ == active_) return;
    active_ = *std::exchange(fetched_, std::nullopt);
    files::Write(files::InData(kFileName), ToJson(active_));
}

std::string LocalRemoteConfig::GetString(std::string_view key) const {
    const auto found = active_.find(std::string(key));
    return found != active_.end() ? found->second : "";
}

void LocalRemoteConfig::AnswerNextFrame(const Object& owner, Done done, std::optional<std::string> failure) {
    answers_.emplace_back(owner.WhileAlive([done = std::move(done), failure = std::move(failure)] { done(failure); }));
}

}  // namespace plume
