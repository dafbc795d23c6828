#pragma once

#include <map>
#include <string_view>

#include "engine/services/secret_store.h"

namespace plume {

/// Keeps secrets in an encrypted file, under a random key in a second file that only the owner can read. Secrets
/// that can no longer be decrypted count as never stored.
class LocalSecretStore final : public ISecretStore {
public:
    static constexpr std::string_view kFileName = "secrets.dat";
    static constexpr std::string_view kKeyFileName = "secrets.key";

    LocalSecretStore();

    std::string Get(const std::string& name) const override;
    void Set(const std::string& name, const std::string& secret) override;

private:
    bool EnsureKey();

    std::string key_;
    std::map<std::string, std::string> secrets_;
};

}  // namespace plume
