#include "stand_ins/local_secret_store.h"

#include "engine/core/log.h"
#include "engine/data/record.h"
#include "engine/platform/crypto.h"
#include "engine/platform/files.h"

namespace plume {

LocalSecretStore::LocalSecretStore() : key_(files::Read(files::InData(kKeyFileName)).value_or("")) {
    const auto sealed = files::Read(files::InData(kFileName));
    if (!sealed) return;
    if (const auto plain = crypto::Unseal(key_, *sealed)) {
        secrets_ = FromJson<decltype(secrets_)>(*plain);
    } else {
        log::Error("{} cannot be decrypted; its secrets are forgotten", kFileName);
    }
}

std::string LocalSecretStore::Get(const std::string& name) const {
    const auto found = secrets_.find(name);
    return found != secrets_.end() ? found->second : "";
}

void LocalSecretStore::Set(const std::string& name, const std::string& secret) {
    if (Get(name) == secret) return;
    secrets_[name] = secret;
    if (EnsureKey()) files::Write(files::InData(kFileName), crypto::Seal(key_, ToJson(secrets_)));
}

bool LocalSecretStore::EnsureKey() {
    if (key_.size() == crypto::kKeyBytes) return true;
    const std::string key = crypto::RandomBytes(crypto::kKeyBytes);
    if (!files::Write(files::InData(kKeyFileName), key)) return false;
    key_ = key;
    return true;
}

}  // namespace plume
