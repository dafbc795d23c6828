#pragma once

#include <map>
#include <vector>

#include "engine/services/remote_config.h"

namespace plume {

/// Fetches one JSON object of key to text from the address "remoteConfig", and keeps the active values in a file.
class LocalRemoteConfig final : public IRemoteConfig, public Object {
public:
    static constexpr std::string_view kFileName = "remote_config.json";

    LocalRemoteConfig();

    void CheckDependencies(const Object& owner, Done done) override;
    void Fetch(const Object& owner, Done done) override;
    void Activate() override;
    std::string GetString(std::string_view key) const override;

private:
    using Values = std::map<std::string, std::string>;

    void AnswerNextFrame(const Object& owner, Done done, std::optional<std::string> failure);

    Values active_;
    std::optional<Values> fetched_;
    std::vector<std::function<void()>> answers_;
};

}  // namespace plume
