#pragma once

#include <string>

namespace plume {

/// Keeps tokens between runs, encrypted and apart from the preferences.
class ISecretStore {
public:
    virtual ~ISecretStore() = default;

    /// Empty when there is none.
    virtual std::string Get(const std::string& name) const = 0;
    virtual void Set(const std::string& name, const std::string& secret) = 0;
};

}  // namespace plume
